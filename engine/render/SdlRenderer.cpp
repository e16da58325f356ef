/*
 * Turns the sorted draw list into SDL calls in two passes: RenderFrame records a frame's calls
 * through Submit, then replays them unless the backbuffer already holds the same picture. Sprites,
 * skeletons and canvas graphics are reduced to textured quads, plain rectangles or triangle fans.
 * On SDL's software renderer, scaled or turned quads are resampled here, and sizes that hold from
 * frame to frame are cached. The caches share one frame counter: what a frame draws is stamped
 * with its number, and eviction runs after recording, so it spares what the recording still needs.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

// ---------------------------------------------------------------- helpers

namespace {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// One setting for the whole process: SetFontFile changes it and Font reads it at each lookup that
// names no file. Texts already rendered keep their texture after a change, because their key holds
// the file name asked for and not the path that was opened.
FontFiles& Fonts() {
    static FontFiles files;
    return files;
}

SDL_Color ToSdl(Color c) {
    const Color32 b(c);
    return SDL_Color{b.r, b.g, b.b, b.a};
}

constexpr float kDegrees = 57.29577951308232f;

/// Drops rich-text tags (<b>, </i>, <color=#fff>, <size=20>, ...) from what is drawn.
std::string StripTags(std::string_view text) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    static const char* const tags[] = {"b", "i", "color", "size", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    // A bracket pair is dropped only when its name is in the list; everything else is copied as it
    // stands. "<color=#fff>Hi</color> <3" gives "Hi <3": the first name ends at '=', the second
    // starts after '/', and the last '<' finds no '>' and stays. Names compare by exact case, so
    // <B> is drawn as written.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
                const size_t eq = inner.find('=');
                const std::string_view name = inner.substr(0, eq);
                bool known = false;
                for (const char* t : tags) known = known || name == t;
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

/// Point where a ray from c (inside or on the border of r) at angle a (radians) leaves r.
Vector2 RayToBorder(const Rect& r, Vector2 c, float a) {
    const Vector2 d(std::cos(a), std::sin(a));
    float best = 1e30f;
    auto consider = [&](float t) {
        // Of the hits ahead of c that lie on r, the nearest wins. The lower limit on t drops the
        // sides c itself stands on, as when c is a corner or the middle of an edge; without it the
        // ray would end where it began. The 1e-3 slack keeps a ray aimed at a corner from missing
        // both sides through rounding.
        if (t > 1e-5f && t < best) {
            const Vector2 p = c + d * t;
            if (p.x >= r.xMin() - 1e-3f && p.x <= r.xMax() + 1e-3f && p.y >= r.yMin() - 1e-3f &&
                p.y <= r.yMax() + 1e-3f)
                best = t;
        }
    };
    if (std::fabs(d.x) > 1e-7f) {
        consider((r.xMin() - c.x) / d.x);
        consider((r.xMax() - c.x) / d.x);
    }
    if (std::fabs(d.y) > 1e-7f) {
        consider((r.yMin() - c.y) / d.y);
        consider((r.yMax() - c.y) / d.y);
    }
    return best < 1e29f ? c + d * best : c;
}

/// The filled part of a radially filled rectangle, as a fan around its centre (first point).
std::vector<Vector2> RadialPolygon(const Rect& r, FillKind kind, int origin, float amount, bool clockwise) {
    Vector2 c;
    float start = 0, span = 360;  // clockwise start angle in degrees and the full sweep
    // Angles run counter-clockwise from the right with y up, and origin indexes the tables below.
    // For a full circle the order is bottom, right, top, left (-90, 0, 90, 180 degrees). The clamp
    // keeps an out-of-range origin inside the four entries.
    origin = std::clamp(origin, 0, 3);
    switch (kind) {
        case FillKind::Radial90: {
            span = 90;
            const Vector2 corners[] = {
                {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
            const float starts[] = {90, 0, -90, 180};
            c = corners[origin];
            start = starts[origin];
            break;
        }
        case FillKind::Radial180: {
            span = 180;
            const Vector2 mids[] = {
                {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            const float starts[] = {180, 90, 0, -90};
            c = mids[origin];
            start = starts[origin];
            break;
        }
        default: {
            const float starts[] = {-90, 0, 90, 180};
            c = r.center();
            start = starts[origin];
            break;
        }
    }
    const float sweep = span * std::clamp(amount, 0.0f, 1.0f);
    // Angles go from lo to hi; clockwise fills run downward from `start`.
    const float lo = clockwise ? start - sweep : start - span;
    // Radial360 from the top (start 90) with amount 0.25 sweeps 90 degrees. Clockwise that is lo 0
    // to hi 90, the upper right quarter; the other way it is lo -270 to hi -180, the same
    // directions as 90 to 180, the upper left quarter.
    const float hi = clockwise ? start : start - span + sweep;
    std::vector<float> angles{lo, hi};
    const Vector2 corners[] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    for (const Vector2& k : corners) {
        const Vector2 v = k - c;
        // A corner that is the pivot itself, as in Radial90, has no direction from c and adds no
        // point.
        if (v.sqrMagnitude() < 1e-10f) continue;
        const float a = std::atan2(v.y, v.x) * kDegrees;
        // Corners inside the sweep need points of their own, or the fan would cut straight across
        // them: a quarter of a square from 0 to 90 becomes centre, right middle, corner at 45, top
        // middle. atan2 stays within -180 to 180 while lo can reach -450 (start -90, span 360), so
        // each corner is also tried whole turns away.
        for (int turn = -2; turn <= 2; ++turn) {
            const float t = a + 360.0f * float(turn);
            if (t > lo && t < hi) angles.push_back(t);
        }
    }
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> poly{c};
    for (float a : angles) poly.push_back(RayToBorder(r, c, a / kDegrees));
    return poly;
}

// Largest rectangle with the aspect of `size` that fits in r, centred on the axis that has room to
// spare. A 200x100 picture in a 100x100 rectangle has aspect 2, wider than the rectangle's 1, so
// it keeps the width and becomes 50 high. Empty sizes return r unchanged, which also avoids
// dividing by zero.
Rect FitAspect(const Rect& r, Vector2 size) {
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = size.x / size.y;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return Rect(r.center().x - w * 0.5f, r.y, w, r.height);
    }
    const float h = r.width / aspect;
    return Rect(r.x, r.center().y - h * 0.5f, r.width, h);
}

// Anchors are numbered row by row with three to a row, so the remainder is the column (0 left, 1
// centre, 2 right) and the quotient, taken in DrawText, is the row.
int AlignOf(TextAnchor a) { return static_cast<int>(a) % 3; }

/// True when every pixel of an ARGB8888 surface has full alpha.
bool Opaque(SDL_Surface* s) {
    // Any other pixel format answers false, which costs only speed: the picture is then blended
    // where a plain copy would have done.
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- affine

float Affine2D::ScaleX() const { return std::sqrt(a * a + b * b); }
float Affine2D::ScaleY() const { return std::sqrt(c * c + d * d); }

// The right operand acts first. WorldToOutput(...) * Scale(-1, 1) therefore mirrors a sprite in
// its own space, about its local origin, before it is placed in the output.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// ---------------------------------------------------------------- recorded calls

/// One SDL drawing call with everything that decides its pixels. No padding, so frames compare bytewise.
struct SdlRenderer::Call {
    // NoClip doubles as a harmless filler: SkipCoveredClear turns a needless Clear into one, which
    // leaves the positions of the other calls alone.
    enum Op : uint16_t { Clear, NoClip, Clip, FillRect, Copy, CopyEx, Geometry };
    SDL_Texture* texture = nullptr;  // Copy, CopyEx, Geometry (may be null)
    uint16_t op = Clear;
    uint16_t opaque = 0;           // FillRect, Copy, CopyEx: every pixel drawn is fully opaque, so no blending
    int32_t flip = SDL_FLIP_NONE;  // CopyEx
    SDL_Color color{0, 0, 0, 0};   // draw colour, or the texture's colour and alpha modulation
    float degrees = 0;             // CopyEx
    SDL_Rect rect{0, 0, 0, 0};     // Copy/CopyEx source, Clip rectangle
    SDL_FRect dst{0, 0, 0, 0};     // FillRect, Copy, CopyEx
    uint32_t vertexCount = 0, indexCount = 0;  // Geometry: taken in order from the recording's pools
};

/// A frame's drawing calls in order.
struct SdlRenderer::Recording {
    // The two pools hold the geometry of all calls back to back. A call stores only its counts,
    // not offsets, so a reader has to walk the calls from the first one and advance through the
    // pools by those counts, as Replay does.
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Reset() {
        calls.clear();
        vertices.clear();
        indices.clear();
    }
    // Textures compare by address, so a texture whose pixels changed, or a new one at a reused
    // address, looks the same here. RenderFrame covers those cases with scratchThisFrame_ and
    // invalidated_. A difference that is only in the bytes, such as 0.0 against -0.0, merely costs
    // a redraw.
    bool SameAs(const Recording& o) const {
        // Padding bytes hold no defined value, so two equal calls could compare as different. With
        // 8-byte pointers the sum is 8 + 16 + 16 + 16 + 8 = 64 bytes; a field added to Call has to
        // be added to this sum and must leave no gap.
        static_assert(sizeof(Call) == sizeof(SDL_Texture*) + 4 * 4 + sizeof(SDL_Rect) + sizeof(SDL_FRect) + 2 * 4,
                      "frames compare as bytes: Call must have no padding");
        static_assert(sizeof(SDL_Vertex) == 4 * 4 + sizeof(SDL_Color), "no padding in SDL_Vertex either");
        auto same = [](const auto& a, const auto& b) {
            return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
        };
        return same(calls, o.calls) && same(vertices, o.vertices) && same(indices, o.indices);
    }
};

// Sets all the state a call depends on, blend mode and colour modulation included, because
// textures are shared between calls and would otherwise keep the tint of the last one. vertices
// and indices must already point at this call's own geometry.
void SdlRenderer::Run(SDL_Renderer* renderer, const Call& c, const SDL_Vertex* vertices, const int* indices) {
    switch (c.op) {
        case Call::Clear:
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
            SDL_RenderClear(renderer);
            break;
        case Call::NoClip:
            SDL_RenderSetClipRect(renderer, nullptr);
            break;
        case Call::Clip:
            SDL_RenderSetClipRect(renderer, &c.rect);
            break;
        case Call::FillRect:
            SDL_SetRenderDrawBlendMode(renderer, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer, &c.dst);
            break;
        case Call::Copy:
        case Call::CopyEx:
            // Blending is turned off for pictures known to be fully opaque: the result is the
            // same, and the software renderer then copies pixels without mixing them.
            SDL_SetTextureBlendMode(c.texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.op == Call::Copy)
                SDL_RenderCopyF(renderer, c.texture, &c.rect, &c.dst);
            else
                SDL_RenderCopyExF(renderer, c.texture, &c.rect, &c.dst, double(c.degrees), nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
            break;
        case Call::Geometry:
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // Vertices carry their own colour, so the texture's modulation goes back to white; a
            // tint left by an earlier Copy of the same texture would otherwise be multiplied in.
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            SDL_RenderGeometry(renderer, c.texture, vertices, int(c.vertexCount), indices, int(c.indexCount));
            break;
    }
}

// The single gate for drawing. While RenderFrame records, the call and its geometry are stored for
// later; at other times it runs at once. Vertex and index data are copied into the pools during a
// frame, so callers may pass local buffers.
void SdlRenderer::Submit(const Call& call, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
    if (!recordingFrame_) {
        // Drawn by hand between frames: the backbuffer no longer holds the shown frame.
        Call c = call;
        // A call drawn by hand sets invalidated_, so the next RenderFrame redraws even if its
        // recording equals the shown one. Clearing backbufferStale_ keeps RestoreBackbuffer from
        // replaying the old frame over what was just drawn.
        c.vertexCount = uint32_t(vertexCount);
        c.indexCount = uint32_t(indexCount);
        Run(renderer_, c, vertices, indices);
        invalidated_ = true;
        presentPending_ = true;
        backbufferStale_ = false;
        return;
    }
    Recording& r = *recording_;
    r.calls.push_back(call);
    // Only geometry sets the counts. For other calls they stay 0, so Replay does not move through
    // the pools when it passes them.
    if (call.op == Call::Geometry) {
        r.calls.back().vertexCount = uint32_t(vertexCount);
        r.calls.back().indexCount = uint32_t(indexCount);
        r.vertices.insert(r.vertices.end(), vertices, vertices + vertexCount);
        r.indices.insert(r.indices.end(), indices, indices + indexCount);
    }
}

SDL_Surface* SdlRenderer::DirectTarget() const {
    // Only the software renderer's own surface, drawn 1:1 (no logical scaling, no viewport offset).
    if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    if (sx != 1 || sy != 1 || view.x != 0 || view.y != 0) return nullptr;
    SDL_Surface* target = surface_;
    // A renderer made by CreateOffscreen draws into surface_; a software renderer on a window
    // draws into that window's surface, which is looked up on each call here and not kept.
    if (!target)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) target = SDL_GetWindowSurface(window);
    // BlendFill writes raw bytes in the order blue, green, red, alpha, so the surface must be
    // 32-bit with exactly these masks. With a null result Replay leaves the rectangle to SDL.
    if (!target || target->format->BytesPerPixel != 4 || target->format->Rmask != 0x00ff0000 ||
        target->format->Gmask != 0x0000ff00 || target->format->Bmask != 0x000000ff)
        return nullptr;
    return target;
}

void SdlRenderer::BlendFill(SDL_Surface* target, const SDL_Rect* clip, const Call& c) {
    // Placed as SDL's software renderer places a rectangle: truncated, at least a pixel.
    SDL_Rect r{int(c.dst.x), int(c.dst.y), std::max(int(c.dst.w), 1), std::max(int(c.dst.h), 1)};
    SDL_Rect bounds{0, 0, target->w, target->h};
    // SDL's clip rectangle has no effect on direct writes, so the caller passes the clip in and
    // the rectangle is cut to it and to the surface here. An empty intersection draws nothing.
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return;
    if (!SDL_IntersectRect(&r, &bounds, &r)) return;
    // SDL queues its drawing calls. Those recorded before this rectangle have to reach the surface
    // before its pixels are read and written, or they would land on top of the fill later.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    // dst = (src a + dst (255 - a)) / 255 per byte, alpha blended as a channel of 255.
    const int a = c.color.a, inv = 255 - a;
    const int src[4] = {c.color.b * a, c.color.g * a, c.color.r * a, 255 * a};  // bytes in memory order
    auto blend = [inv](int d, int s) {
        // Rounded division by 255 without a divide. Black at alpha 128 over a byte of 200: inv is
        // 127, t = 200 * 127 + 0 + 128 = 25528, and (25528 + 99) >> 8 = 100, which is 99.6
        // rounded.
        const int t = d * inv + s + 128;
        return Uint8((t + (t >> 8)) >> 8);
    };
    for (int y = r.y; y < r.y + r.h; ++y) {
        Uint8* p = static_cast<Uint8*>(target->pixels) + y * target->pitch + r.x * 4;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), vinv = _mm_set1_epi16(short(inv));
        // Each colour byte is worked on in an unsigned 16-bit lane. The largest t is 255 * 255 +
        // 128 = 65153, and adding t >> 8 gives 65407, still below 65536, so nothing is lost. The
        // casts to short only reinterpret the bits, as the low multiply, the adds and the logical
        // shifts ignore the sign.
        const __m128i vsrc = _mm_set_epi16(short(src[3]), short(src[2]), short(src[1]), short(src[0]), short(src[3]),
                                           short(src[2]), short(src[1]), short(src[0]));
        auto half8 = [&](__m128i d) {
            const __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, vinv), vsrc), half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        for (; x + 4 <= r.w; x += 4) {
            __m128i* at = reinterpret_cast<__m128i*>(p + x * 4);
            const __m128i d = _mm_loadu_si128(at);
            _mm_storeu_si128(at,
                             _mm_packus_epi16(half8(_mm_unpacklo_epi8(d, zero)), half8(_mm_unpackhi_epi8(d, zero))));
        }
#endif
        // Finishes the last one to three pixels of a row, or the whole row where SSE2 is not
        // compiled in, with the same arithmetic, so no seam shows between the two.
        for (; x < r.w; ++x)
            for (int k = 0; k < 4; ++k) p[x * 4 + k] = blend(p[x * 4 + k], src[k]);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void SdlRenderer::Replay(const Recording& recording) {
    const SDL_Vertex* v = recording.vertices.data();
    const int* i = recording.indices.data();
    // Blended rectangles (dimmed backgrounds) are filled here: SDL's software fill blends slowly.
    SDL_Surface* target = DirectTarget();
    SDL_Rect clip{};
    bool clipped = false;
    for (const Call& c : recording.calls) {
        // The clip is tracked here for BlendFill and also passed on to SDL by Run below, so both
        // ways of drawing obey the same rectangle.
        if (c.op == Call::Clip || c.op == Call::NoClip) {
            clipped = c.op == Call::Clip;
            clip = c.rect;
        }
        if (target && c.op == Call::FillRect && !c.opaque)
            BlendFill(target, clipped ? &clip : nullptr, c);
        else
            Run(renderer_, c, v, i);
        // Moves past this call's geometry. The counts are 0 for calls that are not Geometry, so
        // this is right for each kind of call and must not be skipped for any of them.
        v += c.vertexCount;
        i += c.indexCount;
    }
}

void SdlRenderer::SkipCoveredClear(Recording& r) const {
    // A frame opening with an opaque rectangle over the whole target (a map's ground) needs no clear.
    auto clear = std::find_if(r.calls.begin(), r.calls.end(), [](const Call& c) { return c.op == Call::Clear; });
    if (clear == r.calls.end()) return;
    // Only the first call after the clear that really draws counts, so the loop leaves after
    // looking at it. A clip set before it also ends the search, since a clipped rectangle might
    // not reach the edges.
    for (auto c = clear + 1; c != r.calls.end(); ++c) {
        if (c->op == Call::NoClip) continue;
        // Position and size are truncated separately when the rectangle is drawn, so both the far
        // edge and the size itself have to reach the target. With an output 800 wide, x = -0.5 and
        // width 800.3 end at 799.8, which truncates to 799, and the clear is kept.
        if (c->op == Call::FillRect && c->opaque && c->dst.x <= 0 && c->dst.y <= 0 &&
            int(c->dst.x + c->dst.w) >= outW_ && int(c->dst.y + c->dst.h) >= outH_ && int(c->dst.w) >= outW_ &&
            int(c->dst.h) >= outH_)
            clear->op = Call::NoClip;
        return;
    }
}

// After SDL_RenderPresent the content of the backbuffer is undefined, so the shown frame is
// replayed before pixels are read back. This works because the textures in shown_ are kept, or the
// frame is marked for a redraw when one is given back.
void SdlRenderer::RestoreBackbuffer() {
    if (!backbufferStale_) return;
    Replay(*shown_);
    backbufferStale_ = false;
}

// ---------------------------------------------------------------- life

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      recording_(std::make_unique<Recording>()),
      shown_(std::make_unique<Recording>()) {
    // A surface comes in only from CreateOffscreen, and then this object owns both the renderer
    // and the surface. A renderer passed in alone stays the caller's: it is not destroyed here and
    // must outlive this object, whose textures belong to it.
    ownsRenderer_ = surface != nullptr;
    // SDL_ttf and SDL_image stay up for the whole run: fonts cached elsewhere outlive any renderer.
    static const bool ttfReady = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    (void)ttfReady;
    static const bool imageReady = [] {
        // IMG_Init returns the formats that are ready. Only a missing PNG decoder is reported;
        // without JPG support the run goes on, and a JPG picture reports its own failure when
        // TextureOf loads it.
        const int want = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(want) & IMG_INIT_PNG) == 0)
            Log::Error(std::string("SDL_image could not start: ") + IMG_GetError());
        return true;
    }();
    (void)imageReady;
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        // Decides much of what follows: only on the software renderer are decoded pixels kept
        // beside the textures, and without those pixels UseScaled, Resample, Rotate and Mirrored
        // are not used and SDL does the work.
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    RefreshOutputSize();
}

// Cached because culling, clipping and resampling need the size for every quad. Clear calls this
// at the start of a frame, so a resized window takes effect with the next frame and the size stays
// the same within one.
void SdlRenderer::RefreshOutputSize() {
    outW_ = outputWidth();
    outH_ = outputHeight();
}

// Sizes below 1 are raised to 1. On success the returned object owns the surface and the renderer
// drawing into it; on failure the result is null, the reason is logged and nothing is leaked.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen surface not made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Software renderer not made: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

// Frees the texture, its mirrored copies and the pixels kept for them, then resets the entry so
// that a second Release finds nothing to free.
void SdlRenderer::Release(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    for (SDL_Texture* m : t.mirrored)
        if (m) SDL_DestroyTexture(m);
    for (SDL_Surface* m : t.mirroredSurface)
        if (m) SDL_FreeSurface(m);
    if (t.surface) SDL_FreeSurface(t.surface);
    t = Texture{};
}

// Textures go before the renderer: SDL_DestroyRenderer frees the textures still attached to it, so
// destroying them afterwards would touch freed memory.
SdlRenderer::~SdlRenderer() {
    for (Scratch& s : scratch_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [key, s] : scaled_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    EvictTurnSources(true);
    EvictStills(true);
    for (auto* cache : {&textures_, &texts_, &placeholders_})
        for (auto& [key, t] : *cache) Release(t);
    // A font that could not be opened is stored as null, hence the test.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ownsRenderer_) {
        // The renderer goes first, because it draws into the surface.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

void SdlRenderer::SetFontFile(std::string file) { Fonts().regular = std::move(file); }

// Drawing happens in logical units when the window set a logical size, else in output pixels.
int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    // SDL reports a logical size of 0 when none is set, and the real output size is taken instead.
    if (w <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Does nothing unless something was drawn since the last call, so an unchanged frame is not shown
// again. An offscreen renderer has no window: the frame counts as presented, but its surface keeps
// the picture and the backbuffer does not become stale.
void SdlRenderer::Present() {
    if (!presentPending_) return;
    presentPending_ = false;
    ++framesPresented_;
    if (ownsRenderer_) return;
    SDL_RenderPresent(renderer_);
    backbufferStale_ = true;
}

// ---------------------------------------------------------------- reading back

SDL_Surface* SdlRenderer::CaptureSurface() {
    // The caller owns the returned surface and must free it; null means the surface or the read
    // failed. Restoring first matters because the frame may have been presented already.
    RestoreBackbuffer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The surface has the real output size in pixels, which differs from outputWidth() and
    // outputHeight() when a logical size is set.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("Frame not read back: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

Color32 SdlRenderer::ReadPixel(int x, int y) {
    RestoreBackbuffer();
    // Starts as zeros, so a read that fails yields transparent black. x and y count from the top
    // left of the output.
    uint8_t px[4] = {};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    return Color32(px[0], px[1], px[2], px[3]);
}

bool SdlRenderer::SaveScreenshot(const std::string& file) {
    SDL_Surface* s = CaptureSurface();
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok)
        Log::Error("Screenshot not saved to " + file + ": " + IMG_GetError());
    else
        Log::Info("Screenshot saved: " + file);
    return ok;
}

// ---------------------------------------------------------------- coordinates

Vector2 SdlRenderer::ScreenToOutput(Vector2 screen) const {
    // Screen points have y up and output points y down, hence the subtraction. With a 1920x1080
    // screen and a 960x540 output, (480, 270) becomes (240, 540 - 135 = 405). The max guards
    // against a screen size of 0.
    const float sx = float(outW_) / float(std::max(1, Screen::width()));
    const float sy = float(outH_) / float(std::max(1, Screen::height()));
    return {screen.x * sx, float(outH_) - screen.y * sy};
}

Affine2D SdlRenderer::WorldToOutput(const Transform* transform, const Camera* camera) const {
    const Matrix4x4 m = transform->localToWorldMatrix();
    auto project = [&](const Vector3& local) {
        return ScreenToOutput(camera->WorldToScreenPoint(m.MultiplyPoint(local)).xy());
    };
    // The images of the origin and of the two unit points give all six coefficients: the
    // differences are the axes and the origin is the offset. This is exact when the projection
    // itself is affine over the object's plane.
    const Vector2 o = project({0, 0, 0}), x = project({1, 0, 0}), y = project({0, 1, 0});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

bool SdlRenderer::OffScreen(const Rect& local, const Affine2D& m) const {
    const Vector2 p[] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                         m.Apply({local.xMin(), local.yMax()}), m.Apply({local.xMax(), local.yMax()})};
    // Tests the bounding box of the four placed corners. A turned rectangle near a corner of the
    // output may be kept although it is not visible, but a visible one is not dropped. Touching
    // the edge counts as on screen.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return x1 < 0 || y1 < 0 || x0 > float(outW_) || y0 > float(outH_);
}

void SdlRenderer::SetClip(const Rect* screenRect) {
    if (!screenRect) {
        clipOn_ = false;
        Call c;
        c.op = Call::NoClip;
        Submit(c);
        return;
    }
    // The screen's upper edge (yMax) becomes the smaller output y, so a is the top left corner and
    // b the bottom right. The result is rounded outwards to whole pixels, so a pixel partly
    // covered by the clip is still drawn.
    const Vector2 a = ScreenToOutput({screenRect->xMin(), screenRect->yMax()});
    const Vector2 b = ScreenToOutput({screenRect->xMax(), screenRect->yMin()});
    SDL_Rect r{int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x) - std::floor(a.x)),
               int(std::ceil(b.y) - std::floor(a.y))};
    r.w = std::max(0, r.w);
    r.h = std::max(0, r.h);
    // An empty rectangle would switch clipping off in SDL; clip to a pixel off the target instead.
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-2, -2, 1, 1};
    clipOn_ = true;
    // Resample and Rotate read clip_ while recording, before SDL sees the recorded clip, so these
    // fields have to change together with the Clip and NoClip calls.
    clip_ = {r.x, r.y, r.w, r.h};
    Call c;
    c.op = Call::Clip;
    c.rect = r;
    Submit(c);
}

// ---------------------------------------------------------------- resources

const SdlRenderer::Texture* SdlRenderer::TextureOf(const Sprite& sprite) {
    // Null tells DrawSprite to draw a placeholder. That covers sprites marked as such, sprites
    // without a picture name and pictures that could not be loaded.
    if (sprite.placeholder || sprite.textureName.empty()) return nullptr;
    auto it = textures_.find(sprite.textureName);
    if (it == textures_.end()) {
        Texture t;
        const std::string file = Sprites::PictureFile(sprite.textureName);
        SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str());
        if (!file.empty() && !loaded) Log::Error("Picture not loaded: " + file + ": " + IMG_GetError());
        if (loaded) {
            // One fixed layout for all pictures: Opaque, Mirrored, Resample and Rotate read the
            // pixels as 32-bit ARGB words.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            if (argb) {
                t.texture = SDL_CreateTextureFromSurface(renderer_, argb);
                t.width = argb->w;
                t.height = argb->h;
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                t.opaque = Opaque(argb);
                if (software_ && t.texture)
                    t.surface = argb;
                else
                    SDL_FreeSurface(argb);
            }
        }
        // A failure is cached as an entry without a texture, so a missing picture is looked up and
        // logged once and not in each frame.
        it = textures_.emplace(sprite.textureName, t).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

// Bit 1 of `which` mirrors left to right and bit 2 top to bottom; 3 does both, which equals a half
// turn. The copy is made on first use and lives as long as the picture. Null comes back when no
// pixels are kept or the copy cannot be made, and the caller then draws the flipped original.
SDL_Texture* SdlRenderer::Mirrored(const Texture& tex, int which) {
    if (!tex.surface || which < 1 || which > 3) return nullptr;
    SDL_Texture*& slot = const_cast<Texture&>(tex).mirrored[which];
    if (slot) return slot;
    SDL_Surface* src = tex.surface;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    for (int y = 0; y < src->h; ++y) {
        const int sy = (which & 2) ? src->h - 1 - y : y;
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        if (which & 1)
            for (int x = 0; x < src->w; ++x) out[x] = in[src->w - 1 - x];
        else
            std::copy(in, in + src->w, out);
    }
    slot = SDL_CreateTextureFromSurface(renderer_, dst);
    if (slot) {
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        // The mirrored pixels are kept as well, since DrawQuad hands them on as the source to
        // scale from.
        const_cast<Texture&>(tex).mirroredSurface[which] = dst;
    } else {
        SDL_FreeSurface(dst);
    }
    return slot;
}

size_t SdlRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<const void*>()(k.source);
    // Multiplying before each field is mixed in makes the order count, so a 20x40 copy and a 40x20
    // copy of one picture normally hash differently.
    for (int v : {k.x, k.y, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// Rewrites `call` to copy a cached picture that already has the drawn size. No leaves the call
// alone and SDL scales it, or copies it 1:1; Yes means it now copies 1:1; Hidden, passed on from
// Resample, means no pixel would show and the call can be dropped.
SdlRenderer::Resampled SdlRenderer::UseScaled(SDL_Surface* source, Call& call) {
    // SDL's software renderer truncates the destination size.
    const int w = int(call.dst.w), h = int(call.dst.h);
    if (w < 1 || h < 1 || (w == call.rect.w && h == call.rect.h)) return Resampled::No;
    // One copy may take at most an eighth of the budget, so a huge picture cannot push out all the
    // others; it is resampled for its visible part each frame.
    if (int64_t(w) * h > kScaledPixelBudget / 8) return Resample(source, call);
    const ScaledKey key{source, call.rect.x, call.rect.y, call.rect.w, call.rect.h, w, h};
    auto [it, fresh] = scaled_.try_emplace(key);
    Scaled& s = it->second;
    // A first request only leaves a stamp and is resampled. If it comes in frame 10 and again in
    // frame 11, 10 >= 11 - 1 holds and the copy is made; if the next one comes in frame 13, 10 >=
    // 12 fails and the wait starts over. The first copy of a frame is made whatever its size, so a
    // large one is not put off forever.
    if (!s.texture) {
        // Only a size kept from one frame to the next earns a copy: a size in a tween changes every frame.
        const bool kept = !fresh && s.lastFrame >= frame_ - 1;
        s.lastFrame = frame_;
        // A few copies a frame, so a screen full of new pictures spreads their making over frames.
        if (!kept || (scaledMadeThisFrame_ > 0 && scaledMadeThisFrame_ + int64_t(w) * h > kScaledPerFrame))
            return Resample(source, call);
        scaledMadeThisFrame_ += int64_t(w) * h;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return Resample(source, call);
        // Without this the picture would be blended onto the empty surface; the copy must take
        // over colour and alpha exactly.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_Rect from = call.rect;
        if (SDL_BlitScaled(source, &from, out, nullptr) == 0) s.texture = SDL_CreateTextureFromSurface(renderer_, out);
        SDL_FreeSurface(out);
        if (!s.texture) return Resample(source, call);
        scaledPixels_ += int64_t(w) * h;
        // Evicts down to three quarters of the budget and not just below it, so that the next new
        // copy does not start another eviction at once.
        if (scaledPixels_ > kScaledPixelBudget) EvictScaled(kScaledPixelBudget * 3 / 4, &key);
    }
    s.lastFrame = frame_;
    // The tint stays in call.color for SDL to apply, so one copy serves every colour. The
    // whole-number size makes the copy 1:1, and SDL has nothing left to scale.
    call.texture = s.texture;
    call.rect = SDL_Rect{0, 0, w, h};
    call.dst.w = float(w);
    call.dst.h = float(h);
    return Resampled::Yes;
}

// Hands out the pool's textures in turn; RenderFrame starts again at the first. Each request in a
// frame needs its own, because the recording is drawn only after all of them are filled, and
// reusing one would overwrite pixels still waiting to be drawn.
SDL_Texture* SdlRenderer::ScratchTexture(int w, int h) {
    if (scratchUsed_ == scratch_.size()) scratch_.emplace_back();
    Scratch& s = scratch_[scratchUsed_++];
    scratchPeak_ = std::max(scratchPeak_, scratchUsed_);
    // A slot only grows, so differing sizes in the same slot soon stop creating textures. The
    // texture may be larger than asked for, and callers use only its top left w by h pixels. After
    // a failure the size returns to 0 so that the next request tries again.
    if (s.w < w || s.h < h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.w = std::max(s.w, w);
        s.h = std::max(s.h, h);
        s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.w, s.h);
        if (!s.texture) s.w = s.h = 0;
    }
    return s.texture;
}

// Scales just the visible part of a quad into a scratch texture, with the tint applied, and turns
// the call into a 1:1 copy of it. Used for sizes that have no cached copy, so its cost grows with
// the pixels on screen and not with the full drawn size.
SdlRenderer::Resampled SdlRenderer::Resample(SDL_Surface* source, Call& call) {
    // Outside a frame SDL draws it: a scratch texture may still be on the shown frame.
    if (!recordingFrame_ || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888) return Resampled::No;
    // The destination as SDL's software renderer places it (truncated), cut to the target and the clip.
    const int X = int(call.dst.x), Y = int(call.dst.y), W = int(call.dst.w), H = int(call.dst.h);
    if (W < 1 || H < 1) return Resampled::No;
    int x0 = std::max(X, 0), y0 = std::max(Y, 0), x1 = std::min(X + W, outW_), y1 = std::min(Y + H, outH_);
    if (clipOn_) {
        x0 = std::max(x0, clip_.x), y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.w), y1 = std::min(y1, clip_.y + clip_.h);
    }
    // Nothing is left after the cut to target and clip. That differs from No: the caller drops the
    // call and does not pass it to SDL.
    if (x0 >= x1 || y0 >= y1) return Resampled::Hidden;
    const int vw = x1 - x0, vh = y1 - y0;
    SDL_Texture* target = ScratchTexture(vw, vh);
    if (!target) return Resampled::No;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, vw, vh};
    if (SDL_LockTexture(target, &area, &pixels, &pitch) != 0) return Resampled::No;
    // Nearest pixel, stepped in 16.16 fixed point from the middle of the first as SDL's own scaler does.
    const int64_t incx = (int64_t(call.rect.w) << 16) / W, incy = (int64_t(call.rect.h) << 16) / H;
    const int lastX = std::min(call.rect.x + call.rect.w, source->w) - 1;
    const int lastY = std::min(call.rect.y + call.rect.h, source->h) - 1;
    // The source column of each output column is worked out once and used for all rows. From 4
    // source pixels to 8, incx is 32768 and the first centre 16384: columns 0 and 1 give 16384 and
    // 49152, both source 0, and column 2 gives 81920, source 1. Adding x0 - X keeps the pattern in
    // place when the left part is cut off.
    columns_.resize(size_t(vw));
    for (int i = 0; i < vw; ++i)
        columns_[size_t(i)] =
            std::clamp(call.rect.x + int((incx / 2 + int64_t(x0 - X + i) * incx) >> 16), 0, std::max(0, lastX));
    const SDL_Color m = call.color;
    const bool plain = m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
    const int* cols = columns_.data();
    for (int j = 0; j < vh; ++j) {
        const int sy =
            std::clamp(call.rect.y + int((incy / 2 + int64_t(y0 - Y + j) * incy) >> 16), 0, std::max(0, lastY));
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + sy * source->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + j * pitch);
        if (plain) {
            for (int i = 0; i < vw; ++i) out[i] = in[cols[i]];
            continue;
        }
        for (int i = 0; i < vw; ++i) {
            const Uint32 p = in[cols[i]];
            const Uint32 a = (p >> 24) * m.a / 255, r = ((p >> 16) & 255) * m.r / 255;
            const Uint32 g = ((p >> 8) & 255) * m.g / 255, b = (p & 255) * m.b / 255;
            out[i] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockTexture(target);
    // A scratch texture keeps its address while its pixels change, so comparing recordings proves
    // nothing for this frame and RenderFrame has to replay it.
    scratchThisFrame_ = true;
    call.texture = target;
    call.rect = area;
    call.dst = SDL_FRect{float(x0), float(y0), float(vw), float(vh)};
    // The tint is already in the pixels, and white keeps it from being applied twice. call.opaque
    // can stay: it is set only for an opaque picture with a tint alpha of 255, and 255 * 255 / 255
    // is 255 again.
    call.color = SDL_Color{255, 255, 255, 255};
    return Resampled::Yes;
}

namespace {

/// One row of a turned picture, each pixel mixed from the four source pixels around its point (16.16,
/// pixel centres at .5), weighted by their alpha so transparent neighbours darken no edge; tint applied.
void SmoothRow(Uint32* out, int count, int32_t fu, int32_t fv, int32_t dux, int32_t dvx, const SDL_Surface* source,
               const SDL_Rect& from, SDL_Color m) {
    const auto* base = static_cast<const Uint8*>(source->pixels);
    const int lastX = std::min(from.w, source->w - from.x) - 1, lastY = std::min(from.h, source->h - from.y) - 1;
    for (int i = 0; i < count; ++i, fu += dux, fv += dvx) {
        // Pixel centres lie at .5, so half a pixel is taken off to find the upper left of the four
        // neighbours. A point at 3.5 falls exactly on pixel 3 with fraction 0 and takes that pixel
        // alone.
        const int32_t su = fu - 32768, sv = fv - 32768;
        const int ix = su >> 16, iy = sv >> 16;  // arithmetic shift: floor
        // An index of -1 is still let through: such a point lies within half a pixel outside the
        // picture and mixes border pixels with nothing, which gives the smooth outer edge.
        if (ix < -1 || iy < -1 || ix > lastX || iy > lastY) {
            out[i] = 0;
            continue;
        }
        const uint32_t fx = uint32_t(su & 0xffff) >> 8, fy = uint32_t(sv & 0xffff) >> 8;  // 0..255
        // The four weights add up to 256 * 256 = 65536. Neighbours outside the picture are skipped
        // below but keep their share, so they count as transparent.
        const uint32_t w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
        uint32_t a = 0, r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
            const int x = ix + (k & 1), y = iy + (k >> 1);
            if (x < 0 || y < 0 || x > lastX || y > lastY || w[k] == 0) continue;
            const Uint32 p = reinterpret_cast<const Uint32*>(base + (from.y + y) * source->pitch)[from.x + x];
            const uint32_t wa = w[k] * (p >> 24);  // up to 2^24
            a += wa;
            r += (wa >> 8) * ((p >> 16) & 255);
            g += (wa >> 8) * ((p >> 8) & 255);
            b += (wa >> 8) * (p & 255);
        }
        // Below this, an would be 0 and the divisions that follow would fail; so little alpha is
        // invisible anyway.
        if (a < 256) {
            out[i] = 0;
            continue;
        }
        // The colour sums use wa >> 8 and so does an, which makes r / an the average weighted by
        // alpha. Halfway between opaque red and a transparent pixel, a is 32768 * 255, an is 32640
        // and r is 32640 * 255: red stays 255 while the alpha becomes 127.
        const uint32_t an = a >> 8;
        const uint32_t A = (a >> 16) * m.a / 255, R = r / an * m.r / 255, G = g / an * m.g / 255,
                       B = b / an * m.b / 255;
        out[i] = (std::min(A, 255u) << 24) | (std::min(R, 255u) << 16) | (std::min(G, 255u) << 8) | std::min(B, 255u);
    }
}

}  // namespace

// Draws a turned, and possibly flipped, quad into a texture of its visible bounding box and turns
// the call into a plain copy of it. A moving picture takes the nearest source pixel into a scratch
// texture; one that holds still for a frame gets a smoothed texture that is kept. No leaves the
// call to SDL's own rotation.
SdlRenderer::Resampled SdlRenderer::Rotate(SDL_Surface* source, Call& call) {
    if (!recordingFrame_ || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888) return Resampled::No;
    const float W = call.dst.w, H = call.dst.h;
    if (W < 1 || H < 1) return Resampled::No;
    const float cx = call.dst.x + W * 0.5f, cy = call.dst.y + H * 0.5f;
    const double rad = double(call.degrees) / double(kDegrees);
    const float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    // Bounding box of the turned rectangle, cut to the target and the clip.
    const float hx = 0.5f * (std::fabs(W * cs) + std::fabs(H * sn)),
                hy = 0.5f * (std::fabs(W * sn) + std::fabs(H * cs));
    // Rounded outwards so the turned edges keep their outer pixels. Pixels of the box outside the
    // rectangle are written as transparent.
    int x0 = std::max(int(std::floor(cx - hx)), 0), y0 = std::max(int(std::floor(cy - hy)), 0);
    int x1 = std::min(int(std::ceil(cx + hx)), outW_), y1 = std::min(int(std::ceil(cy + hy)), outH_);
    if (clipOn_) {
        x0 = std::max(x0, clip_.x), y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.w), y1 = std::min(y1, clip_.y + clip_.h);
    }
    if (x0 >= x1 || y0 >= y1) return Resampled::Hidden;
    const int vw = x1 - x0, vh = y1 - y0;
    // The texture already holds the turned, flipped and tinted picture, so each of these is reset
    // in the call. Blending stays on because the corners of the box are transparent.
    auto use = [&](SDL_Texture* texture, int x, int y, int w, int h) {
        call.op = Call::Copy;
        call.opaque = 0;
        call.degrees = 0;
        call.flip = SDL_FLIP_NONE;
        call.texture = texture;
        call.rect = SDL_Rect{0, 0, w, h};
        call.dst = SDL_FRect{float(x), float(y), float(w), float(h)};
        call.color = SDL_Color{255, 255, 255, 255};
        return Resampled::Yes;
    };
    // Everything that decides the pixels of the result. The visible box is part of it, so a change
    // of clip or output size that cuts the picture differently makes a new still.
    struct {
        const void* source;
        SDL_Rect rect, clip;
        SDL_FRect dst;
        float degrees;
        int32_t flip;
        SDL_Color color;
    } still;
    // The raw bytes of the struct are the lookup key. Clearing them first gives any padding a
    // fixed value; otherwise two equal stills might not match.
    std::memset(&still, 0, sizeof still);
    still.source = source;
    still.rect = call.rect;
    still.clip = SDL_Rect{x0, y0, vw, vh};
    still.dst = call.dst;
    still.degrees = call.degrees;
    still.flip = call.flip;
    still.color = call.color;
    auto [kept, freshStill] = stills_.try_emplace(std::string(reinterpret_cast<const char*>(&still), sizeof still));
    Still& st = kept->second;
    // Made a few a frame: a wheel coming to rest spreads its pictures' smoothing over frames.
    const int64_t boxPixels = int64_t(vw) * vh;
    const bool smooth = !st.texture && !freshStill && st.lastFrame == frame_ - 1 && boxPixels <= (1 << 20) &&
                        (stillsMadeThisFrame_ == 0 || stillsMadeThisFrame_ + boxPixels <= (int64_t(1) << 16));
    // The first sight in frame 20 is drawn fast, an unchanged frame 21 makes the smooth texture,
    // and from frame 22 the same texture address is recorded, so the whole frame can compare as
    // equal. Beyond the first still, a frame smooths up to 65536 pixels in total, as many as one
    // 256x256 box; the others stay fast and try again next frame.
    if (smooth) stillsMadeThisFrame_ += boxPixels;
    st.lastFrame = frame_;
    if (st.texture) return use(st.texture, st.x, st.y, st.w, st.h);
    // A shrunk picture turns from a copy at its drawn size, made once its size holds for a frame.
    SDL_Rect from = call.rect;
    const int sw = int(std::lround(W)), sh = int(std::lround(H));
    // Applies if the source is larger than drawn in either direction, up to 1 << 20 drawn pixels.
    // As in UseScaled, the size must come back by the next frame before a copy is made, so a
    // picture that turns and shrinks at once does not make one per frame. Angle and tint are not
    // in the key, so one copy serves a whole spin.
    if ((from.w > sw || from.h > sh) && int64_t(sw) * sh <= (int64_t(1) << 20)) {
        const ScaledKey key{source, from.x, from.y, from.w, from.h, sw, sh};
        auto [it, fresh] = turnSources_.try_emplace(key);
        TurnSource& t = it->second;
        if (!t.surface && !fresh && t.lastFrame >= frame_ - 1) {
            t.surface = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            if (t.surface && SDL_BlitScaled(source, &from, t.surface, nullptr) != 0) {
                SDL_FreeSurface(t.surface);
                t.surface = nullptr;
            }
        }
        t.lastFrame = frame_;
        if (t.surface) {
            // From here on the smaller copy stands in for the picture, and `from` covers all of
            // it. The scale factors below are computed from the new `from` and come out close to
            // 1.
            source = t.surface;
            from = SDL_Rect{0, 0, sw, sh};
        }
    }
    SDL_Texture* target = nullptr;
    if (smooth) {
        target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, vw, vh);
        if (target) st = Still{target, x0, y0, vw, vh, frame_};
    }
    if (!target) target = ScratchTexture(vw, vh);
    if (!target) return Resampled::No;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, vw, vh};
    if (SDL_LockTexture(target, &area, &pixels, &pitch) != 0) {
        if (smooth) {
            SDL_DestroyTexture(target);
            st.texture = nullptr;
        }
        return Resampled::No;
    }
    // Source pixel of a screen point: turned back about the centre, into the rectangle, scaled to the
    // source; stepped along each row in 16.16 fixed point from the middle of the first pixel.
    const int rw = from.w, rh = from.h;
    const float kx = float(rw) / W, ky = float(rh) / H;
    const bool flipV = call.flip & SDL_FLIP_VERTICAL, flipH = call.flip & SDL_FLIP_HORIZONTAL;
    // Turning a screen offset back by the angle gives (cs * x + sn * y, -sn * x + cs * y), scaled
    // to source pixels by kx and ky. At 90 degrees cs is 0 and sn is 1, so moving right on screen
    // moves up in the source. A flip negates the steps of its axis, which mirrors about the
    // centre.
    const float ux = cs * kx * (flipH ? -1.0f : 1.0f), vx = -sn * ky * (flipV ? -1.0f : 1.0f);  // per screen x
    const float uy = sn * kx * (flipH ? -1.0f : 1.0f), vy = cs * ky * (flipV ? -1.0f : 1.0f);   // per screen y
    const int32_t dux = int32_t(std::lround(ux * 65536.0f)), dvx = int32_t(std::lround(vx * 65536.0f));
    const uint32_t limU = uint32_t(rw) << 16, limV = uint32_t(rh) << 16;
    const int lastX = std::min(from.x + rw, source->w) - 1, lastY = std::min(from.y + rh, source->h) - 1;
    const SDL_Color m = call.color;
    const bool plain = m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
    const auto* base = static_cast<const Uint8*>(source->pixels);
    for (int j = 0; j < vh; ++j) {
        // Offset of this pixel's centre from the centre of the quad, measured before the box was
        // cut, so a partly hidden picture does not shift. Each row starts from a fresh float
        // value, so rounding in the fixed-point steps cannot add up over rows.
        const float px = float(x0) + 0.5f - cx, py = float(y0 + j) + 0.5f - cy;
        const float u = float(rw) * 0.5f + px * ux + py * uy, v = float(rh) * 0.5f + px * vx + py * vy;
        int32_t fu = int32_t(std::lround(u * 65536.0f)), fv = int32_t(std::lround(v * 65536.0f));
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + j * pitch);
        if (smooth) {
            SmoothRow(out, vw, fu, fv, dux, dvx, source, from, m);
            continue;
        }
        for (int i = 0; i < vw; ++i, fu += dux, fv += dvx) {
            // Read as unsigned, a negative position becomes a huge number, so one comparison per
            // axis tests both ends. Points outside the picture are written as transparent, since
            // the texture may hold older pixels.
            if (uint32_t(fu) >= limU || uint32_t(fv) >= limV) {
                out[i] = 0;
                continue;
            }
            const int sx = std::min(from.x + (fu >> 16), lastX), sy = std::min(from.y + (fv >> 16), lastY);
            const Uint32 p = reinterpret_cast<const Uint32*>(base + sy * source->pitch)[sx];
            if (plain) {
                out[i] = p;
                continue;
            }
            const Uint32 a = (p >> 24) * m.a / 255, r = ((p >> 16) & 255) * m.r / 255;
            const Uint32 g = ((p >> 8) & 255) * m.g / 255, b = (p & 255) * m.b / 255;
            out[i] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockTexture(target);
    // A still has a texture of its own that is filled once, so it does not force a redraw as
    // scratch textures do.
    if (!smooth) scratchThisFrame_ = true;
    return use(target, x0, y0, vw, vh);
}

// RenderFrame calls this after recording, when a still in use has lastFrame equal to frame_, so
// what the recording refers to survives. Entries that have no texture yet go too, which makes a
// picture that skipped a frame start its wait again.
void SdlRenderer::EvictStills(bool all) {
    // One not drawn last frame has moved or gone; it may be on the frame shown, so that frame is redrawn.
    for (auto it = stills_.begin(); it != stills_.end();)
        if (all || it->second.lastFrame < frame_) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                invalidated_ = true;
            }
            it = stills_.erase(it);
        } else {
            ++it;
        }
}

void SdlRenderer::EvictTurnSources(bool all) {
    // Only ever read while recording, never on screen: dropped freely once unused for a while (well before
    // their source, so a new source at a freed address never finds a stale copy).
    for (auto it = turnSources_.begin(); it != turnSources_.end();)
        if (all || it->second.lastFrame < frame_ - 60) {
            if (it->second.surface) SDL_FreeSurface(it->second.surface);
            it = turnSources_.erase(it);
        } else {
            ++it;
        }
}

void SdlRenderer::EvictScaled(int64_t keepPixels, const ScaledKey* keep) {
    // Least recently drawn first, none this frame draws; a copy given back may be on the shown frame, so
    // that frame is redrawn.
    std::vector<std::pair<int, ScaledKey>> order;
    // Entries without a texture hold no pixels and are left to EvictTexts. The keys are copied
    // into a list first, because the sort needs one and the loop below erases from the map.
    for (const auto& [k, v] : scaled_)
        if (v.texture && v.lastFrame != frame_ && !(keep && k == *keep)) order.emplace_back(v.lastFrame, k);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, k] : order) {
        if (scaledPixels_ <= keepPixels) break;
        auto it = scaled_.find(k);
        SDL_DestroyTexture(it->second.texture);
        scaledPixels_ -= int64_t(k.w) * k.h;
        scaled_.erase(it);
        invalidated_ = true;
    }
}

const SdlRenderer::Texture* SdlRenderer::PlaceholderTexture(std::string_view name, std::string_view label, int w,
                                                            int h) {
    std::string key(name);
    // The separator keeps the parts apart: without it name "ab" with label "c" and name "a" with
    // label "bc" would share one picture.
    key += '\x1f';
    key += label;
    key += '\x1f';
    key += std::to_string(w) + "x" + std::to_string(h);
    auto it = placeholders_.find(key);
    if (it == placeholders_.end()) {
        Texture t;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) {
            const Color base = PlaceholderColor(name);
            const Color edge(base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, 1);
            // Corner radius of at most 10 pixels and a fifth of the shorter side: 100x40 gives
            // min(10, 20, 8) = 8. The darker edge is left out when either side is 12 pixels or
            // less.
            const float radius = std::min({10.0f, float(w) * 0.2f, float(h) * 0.2f});
            const float edgePx = w > 12 && h > 12 ? 2.0f : 0.0f;
            const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < w; ++x) {
                    // Signed distance to the rounded outline (negative inside), for soft edges.
                    const float dx = std::max(std::fabs(float(x) + 0.5f - hw) - (hw - radius), 0.0f);
                    const float dy = std::max(std::fabs(float(y) + 0.5f - hh) - (hh - radius), 0.0f);
                    const float d = std::sqrt(dx * dx + dy * dy) - radius;
                    // Both ramps are one pixel wide. On the outline d is 0 and cover 0.5; half a
                    // pixel outside, cover is 0. With an edge of 2 pixels, d = -1 gives inner 0
                    // (edge colour), d = -2 gives 0.5, and d = -3 gives 1 (base colour).
                    const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                    const float inner = edgePx > 0 ? std::clamp(-(d + edgePx) + 0.5f, 0.0f, 1.0f) : 1.0f;
                    const Color c = Color::Lerp(edge, base, inner);
                    const Color32 b(Color(c.r, c.g, c.b, cover));
                    row[x] = (Uint32(b.a) << 24) | (Uint32(b.r) << 16) | (Uint32(b.g) << 8) | Uint32(b.b);
                }
            }
            if (!label.empty() && w >= 16 && h >= 10) {
                // Type size follows the height between 8 and 22 pixels: a box 40 high gets 12, one
                // 100 high would get 30 and is held at 22.
                int px = int(std::clamp(std::min(float(h) * 0.3f, 22.0f), 8.0f, 22.0f));
                const std::string text(label);
                // Smaller type rather than a name broken inside a word ("btn_close" stays whole).
                if (TTF_Font* probe = Font({}, px)) {
                    TTF_SetFontStyle(probe, TTF_STYLE_NORMAL);
                    int widest = 0;
                    size_t start = 0;
                    // Measures each word by itself to find the widest, splitting at spaces and
                    // line breaks as wrapping does. The condition with <= together with end + 1
                    // ends the loop after the last word.
                    while (start <= text.size()) {
                        size_t end = text.find_first_of(" \n", start);
                        if (end == std::string::npos) end = text.size();
                        int tw = 0, th = 0;
                        if (end > start && TTF_SizeUTF8(probe, text.substr(start, end - start).c_str(), &tw, &th) == 0)
                            widest = std::max(widest, tw);
                        start = end + 1;
                    }
                    // A word 90 pixels wide at size 12 in a box 66 wide has 60 pixels of room, so
                    // the size becomes 12 * 60 / 90 = 8. The size does not go below 8, so a very
                    // long word can still be broken.
                    const int room = std::max(1, w - 6);
                    if (widest > room) px = std::max(8, int(float(px) * float(room) / float(widest)));
                }
                if (TTF_Font* font = Font({}, px)) {
                    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
                    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
                    SDL_Surface* ts = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{20, 20, 20, 255},
                                                                     Uint32(std::max(1, w - 6)));
                    if (ts) {
                        SDL_Rect at{(w - ts->w) / 2, (h - ts->h) / 2, ts->w, ts->h};
                        SDL_SetSurfaceBlendMode(ts, SDL_BLENDMODE_BLEND);
                        SDL_BlitSurface(ts, nullptr, s, &at);
                        SDL_FreeSurface(ts);
                    }
                }
            }
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = w;
            t.height = h;
            SDL_FreeSurface(s);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
        it = placeholders_.emplace(std::move(key), t).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

// Faces are cached by path and size and shared between callers, so whoever uses one has to set its
// style first; the last user's bold or italic would otherwise remain. A file that does not open
// falls back to the regular font, and if that fails too the null is cached and the error is logged
// once.
TTF_Font* SdlRenderer::Font(std::string_view file, int pixelSize) {
    const std::string& path = file.empty() ? Fonts().regular : std::string(file);
    std::string key = path;
    key += '#';
    key += std::to_string(pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && path != Fonts().regular) font = TTF_OpenFont(Fonts().regular.c_str(), pixelSize);
    if (!font) Log::Error("Font not opened: " + path + ": " + TTF_GetError());
    fonts_.emplace(std::move(key), font);
    return font;
}

// Returns the rendered text as a white texture, or null if it cannot be made. With standIn the
// caller accepts the same text at another size and must multiply the texture's width and height by
// the factor written there.
const SdlRenderer::Texture* SdlRenderer::TextTexture(std::string_view fontFile, const std::string& text, int px,
                                                     bool bold, bool italic, int wrapPixels, int align,
                                                     float* standIn) {
    std::string base = text;
    base += '\x1f';
    base += fontFile;
    base += '\x1f';
    base += char('0' + (bold ? 2 : 0) + (italic ? 1 : 0));
    base += ',';
    base += std::to_string(wrapPixels);
    base += ',';
    base += char('0' + align);
    // Two keys: base names the text without its size and leads through textSizes_ to the size
    // rendered last, while key adds the size and names one texture.
    std::string key = base;
    key += '@';
    key += std::to_string(px);
    auto it = texts_.find(key);
    if (it == texts_.end() && standIn && software_) {
        // A size not kept from the last frame (a scale tween) borrows the text at a size it has, scaled.
        auto asked = textAsked_.find(key);
        // A text rendered at 20 and then asked for at 21 borrows the old texture with factor 1.05
        // in the first frame and notes the request. If 21 is asked for again in the next frame it
        // counts as steady and is rendered; a tween asks for a new size each frame and keeps
        // borrowing.
        const bool steady = asked != textAsked_.end() && asked->second >= frame_ - 1;
        auto sized = textSizes_.find(base);
        if (!steady && sized != textSizes_.end()) {
            auto other = texts_.find(base + '@' + std::to_string(sized->second));
            if (other != texts_.end() && other->second.texture && other->second.surface) {
                textAsked_[key] = frame_;
                // The borrowed texture is on this frame's recording, so it is stamped as used;
                // otherwise eviction could free it before the replay.
                other->second.lastFrame = frame_;
                *standIn = float(px) / float(sized->second);
                return &other->second;
            }
        }
    }
    if (standIn) *standIn = 1;
    if (it == texts_.end()) {
        Texture e;
        if (TTF_Font* font = Font(fontFile, px)) {
            TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
            // White lets the colour modulation at drawing time give any colour, so one texture
            // serves all colours of a text and a fade makes no new ones.
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* s = nullptr;
            // The plain render call makes a single line, so text with a line break takes the
            // wrapping one even without a width. Width 0 then breaks only at the line breaks in
            // the text.
            if (wrapPixels > 0 || text.find('\n') != std::string::npos) {
                TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                              : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                           : TTF_WRAPPED_ALIGN_RIGHT);
                s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(std::max(0, wrapPixels)));
            } else {
                s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
            }
            if (s) {
                e.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.width = s->w;
                e.height = s->h;
                if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                // Kept to stand in, scaled, for the same text at other sizes.
                if (software_ && e.texture && s->format->format == SDL_PIXELFORMAT_ARGB8888)
                    e.surface = s;
                else
                    SDL_FreeSurface(s);
            }
        }
        it = texts_.emplace(std::move(key), e).first;
        if (e.texture) textSizes_[base] = px;
    }
    it->second.lastFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

// Size in output pixels of one unwrapped line in the regular font; a size below 1 counts as 1. The
// result is zero when no font can be opened.
Vector2 SdlRenderer::MeasureText(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = Font({}, std::max(1, pixelSize));
    if (!font) return {};
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int w = 0, h = 0;
    const std::string s(text);
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::EvictTexts() {
    // Texts and placeholders not drawn for a while (a counter that ticked, a closed window, a size in a
    // finished tween) give their textures back.
    if (frame_ % 60 != 0 && texts_.size() < 4096 && placeholders_.size() < 1024 && scaled_.size() < 4096) return;
    // Scratch textures past the most one frame used lately (this frame's included) go back.
    while (scratch_.size() > scratchPeak_) {
        if (scratch_.back().texture) SDL_DestroyTexture(scratch_.back().texture);
        scratch_.pop_back();
    }
    // The peak starts again from this frame's count, so the next round trims the pool to the most
    // that was used between the two rounds.
    scratchPeak_ = scratchUsed_;
    for (auto it = textAsked_.begin(); it != textAsked_.end();)
        it = frame_ - it->second > 120 ? textAsked_.erase(it) : std::next(it);
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // Rounds normally come every 60 frames, so an entry lives between 121 and 180 frames after
        // its last use: one last drawn in frame 7 is 113 old in frame 120 and stays, then 173 old
        // in frame 180 and goes.
        if (frame_ - it->second.lastFrame > 120) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                scaledPixels_ -= int64_t(it->first.w) * it->first.h;
                invalidated_ = true;
            }
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* cache : {&texts_, &placeholders_})
        for (auto it = cache->begin(); it != cache->end();) {
            if (frame_ - it->second.lastFrame > 120) {
                Release(it->second);
                if (cache == &texts_) {
                    // Undoes the key built in TextTexture. The search runs from the end because
                    // the text itself may contain '@'. The size note is removed only if it names
                    // the size being dropped; another size of the same text may still be there to
                    // borrow.
                    const size_t at = it->first.rfind('@');
                    auto sized = textSizes_.find(it->first.substr(0, at));
                    if (at != std::string::npos && sized != textSizes_.end() &&
                        std::to_string(sized->second) == it->first.substr(at + 1))
                        textSizes_.erase(sized);
                }
                it = cache->erase(it);
                invalidated_ = true;
            } else {
                ++it;
            }
        }
}

// ---------------------------------------------------------------- primitives

void SdlRenderer::Clear(Color color) {
    // Comes first so that the rest of the frame culls and clips against the current size.
    RefreshOutputSize();
    Call c;
    c.op = Call::Clear;
    c.color = ToSdl(color);
    // Run clears with full alpha whatever the colour says. Fixing it here lets backgrounds that
    // differ only in alpha compare as the same frame.
    c.color.a = 255;
    Submit(c);
}

// Draws a fan of triangles from the first point, which suits convex outlines and the polygons of
// RadialPolygon, whose first point is the pivot. Four points give the triangles 0 1 2 and 0 2 3.
// Fewer than three points draw nothing.
void SdlRenderer::FillPolygon(const std::vector<Vector2>& local, const Affine2D& m, Color color) {
    if (local.size() < 3) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v(local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        const Vector2 p = m.Apply(local[i]);
        v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}};
    }
    std::vector<int> idx;
    idx.reserve((local.size() - 2) * 3);
    for (int i = 1; i + 1 < int(local.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    Call call;
    call.op = Call::Geometry;
    Submit(call, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// The path for all straight-edged pictures: works out size, angle and mirroring from the placed
// corners, then picks a plain fill, a copy or a turned copy. src is in picture pixels with y down,
// local in the object's units with y up. keepCopies is false when the size is known to be
// changing, so no copy is cached.
void SdlRenderer::DrawQuad(const Texture* tex, const Rect& srcRect, const Rect& local, const Affine2D& m, Color color,
                           bool keepCopies) {
    Rect src = srcRect;
    if (local.width == 0 || local.height == 0 || src.width <= 0 || src.height <= 0) return;
    const Vector2 p0 = m.Apply({local.xMin(), local.yMin()});
    const Vector2 p1 = m.Apply({local.xMax(), local.yMin()});
    const Vector2 p3 = m.Apply({local.xMin(), local.yMax()});
    const Vector2 ex = p1 - p0, ey = p3 - p0;
    const float w = ex.magnitude(), h = ey.magnitude();
    if (w < 0.01f || h < 0.01f) return;
    const float angle = std::atan2(ex.y, ex.x);
    const Vector2 down(-std::sin(angle), std::cos(angle));
    // Compares where the picture's down side really points with where a pure turn would put it.
    // Unflipped, ex (100, 0) and ey (0, -50) give angle 0, down (0, 1) and a dot product of 50.
    // Mirrored left to right, ex is (-100, 0): the angle is 180, down is (0, -1) and the product
    // is -50, so it is drawn as a half turn plus a vertical flip.
    bool flipV = Vector2::Dot(-ey, down) < 0;
    const Vector2 center = p0 + (ex + ey) * 0.5f;
    // The rectangle as it lies before turning, around the same centre, because SDL and Rotate both
    // turn it about its middle.
    const SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    if (!tex) {
        const SDL_Color c = ToSdl(color);
        if (c.a == 0) return;
        if (std::fabs(angle) < 1e-4f) {
            Call call;
            call.op = Call::FillRect;
            call.opaque = c.a == 255;
            call.color = c;
            call.dst = dst;
            Submit(call);
        } else {
            FillPolygon({{local.xMin(), local.yMin()},
                         {local.xMax(), local.yMin()},
                         {local.xMax(), local.yMax()},
                         {local.xMin(), local.yMax()}},
                        m, color);
        }
        return;
    }
    SDL_Texture* texture = tex->texture;
    SDL_Surface* source = tex->surface;
    float degrees = angle * kDegrees;
    const bool straight = std::fabs(degrees) < 0.01f;
    const bool halfTurn = std::fabs(std::fabs(degrees) - 180.0f) < 0.01f;
    if (tex->surface && (straight ? flipV : halfTurn)) {
        // Mirrored on the software renderer: draw a mirrored copy straight instead.
        const int which = straight ? 2 : flipV ? 1 : 3;
        if (SDL_Texture* mirrored = Mirrored(*tex, which)) {
            texture = mirrored;
            source = tex->mirroredSurface[which];
            // The part wanted sits elsewhere in the mirrored picture: with a width of 100, a part
            // at x 10 that is 20 wide is found at 100 - 30 = 70. Rows work the same way.
            if (which & 1) src.x = float(tex->width) - (src.x + src.width);
            if (which & 2) src.y = float(tex->height) - (src.y + src.height);
            degrees = 0;
            flipV = false;
        }
    }
    Call call;
    call.texture = texture;
    call.color = ToSdl(color);
    if (call.color.a == 0) return;
    call.opaque = tex->opaque && call.color.a == 255;
    call.rect = SDL_Rect{int(std::lround(src.x)), int(std::lround(src.y)), std::max(1, int(std::lround(src.width))),
                         std::max(1, int(std::lround(src.height)))};
    call.dst = dst;
    // Drawn at its own size but for rounding (texts): keep it 1:1, SDL truncates the size.
    if (std::fabs(call.dst.w - float(call.rect.w)) < 0.01f) call.dst.w = float(call.rect.w);
    // A text of 37 pixels may come back from the float arithmetic as 36.9999, which would truncate
    // to 36 and be scaled; snapping keeps it sharp.
    if (std::fabs(call.dst.h - float(call.rect.h)) < 0.01f) call.dst.h = float(call.rect.h);
    if (std::fabs(degrees) < 0.01f && !flipV) {
        call.op = Call::Copy;
        // The software blitter scales slowly (and blends scaled pixels more slowly still): a picture drawn
        // at the same size frame after frame is copied from a copy made at that size.
        const bool scaled = int(call.dst.w) != call.rect.w || int(call.dst.h) != call.rect.h;
        if (source && (keepCopies ? UseScaled(source, call)
                       : scaled   ? Resample(source, call)
                                  : Resampled::No) == Resampled::Hidden)
            return;
    } else {
        call.op = Call::CopyEx;
        call.degrees = degrees;
        call.flip = flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        // On success Rotate has changed the call into a plain copy; otherwise SDL turns and flips
        // it with the values set above.
        if (source && Rotate(source, call) == Resampled::Hidden) return;
    }
    Submit(call);
}

void SdlRenderer::DrawSliced(const Texture& tex, const Sprite& sprite, const SpriteDraw& d) {
    const Rect& r = d.local;
    const Rect& sr = sprite.rect;
    float L = sprite.border.x * d.borderScale, B = sprite.border.y * d.borderScale;
    float R = sprite.border.z * d.borderScale, T = sprite.border.w * d.borderScale;
    // Borders wider than the rectangle shrink together.
    if (L + R > std::fabs(r.width) && L + R > 0) {
        // Borders of 20 and 20 on a rectangle 30 wide get k = 0.75 and become 15 each, so the
        // middle column vanishes and the ends meet without overlapping. Only the drawn borders
        // shrink; the picture's own cuts stay where they are.
        const float k = std::fabs(r.width) / (L + R);
        L *= k, R *= k;
    }
    if (B + T > std::fabs(r.height) && B + T > 0) {
        const float k = std::fabs(r.height) / (B + T);
        B *= k, T *= k;
    }
    const float lx[] = {r.xMin(), r.xMin() + L, r.xMax() - R, r.xMax()};
    const float ly[] = {r.yMin(), r.yMin() + B, r.yMax() - T, r.yMax()};
    const float sx[] = {sr.x, sr.x + sprite.border.x, sr.x + sr.width - sprite.border.z, sr.x + sr.width};
    // Picture rows run top-down: the local bottom row is the picture's last.
    const float sy[] = {sr.y + sr.height, sr.y + sr.height - sprite.border.y, sr.y + sprite.border.w, sr.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Corners keep their size, edges stretch along one axis and the centre along both. The
            // picture's y cuts fall from row to row, so sy[row + 1] is the upper limit of the
            // part. Empty cells are skipped, and the centre too when fillCenter is off.
            const Rect local = Rect::MinMaxRect(lx[col], ly[row], lx[col + 1], ly[row + 1]);
            const Rect src = Rect::MinMaxRect(sx[col], sy[row + 1], sx[col + 1], sy[row]);
            if (local.width <= 0 || local.height <= 0 || (row == 1 && col == 1 && !d.fillCenter)) continue;
            DrawQuad(&tex, src, local, d.toScreen, d.color);
        }
}

void SdlRenderer::DrawTiled(const Texture& tex, const Sprite& sprite, const SpriteDraw& d) {
    const Rect& r = d.local;
    const float tw = sprite.rect.width * d.borderScale, th = sprite.rect.height * d.borderScale;
    // A tile without size would never advance the loops below.
    if (tw <= 0 || th <= 0) return;
    const int maxTiles = 4096;
    int drawn = 0;
    // Tiles start at the lower left. The small margin stops a sliver from being drawn when
    // rounding leaves x or y just short of the end. A width of 25 with tiles of 10 gives 10, 10
    // and 5, the last showing half of the picture.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f && drawn < maxTiles; y += th)
        for (float x = r.xMin(); x < r.xMax() - 1e-4f && drawn < maxTiles; x += tw, ++drawn) {
            const float w = std::min(tw, r.xMax() - x), h = std::min(th, r.yMax() - y);
            // A cut tile keeps the picture's left and bottom part.
            const Rect src(sprite.rect.x, sprite.rect.y + sprite.rect.height * (1 - h / th),
                           sprite.rect.width * (w / tw), sprite.rect.height * (h / th));
            DrawQuad(&tex, src, Rect(x, y, w, h), d.toScreen, d.color);
        }
}

// Straight fills cut the rectangle and the picture by the same fraction, so the picture is
// uncovered and not squeezed. Radial fills draw a fan cut out of the picture. Without a texture
// the same shapes are drawn in plain colour.
void SdlRenderer::DrawFilled(const Texture* tex, const Sprite* sprite, const SpriteDraw& d) {
    const float amount = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Rect& r = d.local;
    const Rect sr = sprite ? sprite->rect : Rect(0, 0, 1, 1);
    if (d.fill == FillKind::Horizontal || d.fill == FillKind::Vertical) {
        Rect local = r, src = sr;
        if (d.fill == FillKind::Horizontal) {
            local.width *= amount;
            src.width *= amount;
            // Origin 1 fills from the right, or from the top for vertical fills. At amount 0.25, a
            // 200 wide rectangle keeps its last 50 units and the picture its last quarter.
            if (d.fillOrigin == 1) {
                local.x = r.xMax() - local.width;
                src.x = sr.x + sr.width - src.width;
            }
        } else {
            local.height *= amount;
            src.height *= amount;
            if (d.fillOrigin == 1)
                local.y = r.yMax() - local.height;
            else
                src.y = sr.y + sr.height - src.height;
        }
        if (tex)
            DrawQuad(tex, src, local, d.toScreen, d.color);
        else
            FillPolygon({{local.xMin(), local.yMin()},
                         {local.xMax(), local.yMin()},
                         {local.xMax(), local.yMax()},
                         {local.xMin(), local.yMax()}},
                        d.toScreen, d.color);
        return;
    }
    const std::vector<Vector2> poly = RadialPolygon(r, d.fill, d.fillOrigin, amount, d.fillClockwise);
    if (!tex) {
        FillPolygon(poly, d.toScreen, d.color);
        return;
    }
    const SDL_Color c = ToSdl(d.color);
    std::vector<SDL_Vertex> v(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 p = d.toScreen.Apply(poly[i]);
        // Maps each point of the fan to the place it has in the full picture, as a fraction of the
        // whole texture. Local y runs up and picture rows run down, hence yMax - y.
        const float u = (sr.x + (poly[i].x - r.xMin()) / r.width * sr.width) / float(tex->width);
        const float w = (sr.y + (r.yMax() - poly[i].y) / r.height * sr.height) / float(tex->height);
        v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, w}};
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < int(poly.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    Call call;
    call.op = Call::Geometry;
    call.texture = tex->texture;
    Submit(call, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// Draws a labelled box in place of a picture. The texture is made at the size it has on the
// output, so the label stays sharp, and `name` sets its colour while `label` is the text on it.
void SdlRenderer::DrawPlaceholder(std::string_view name, std::string_view label, const Rect& local, const Affine2D& m,
                                  Color tint) {
    // Mirroring would mirror the label too: undo it, the rectangle is symmetric anyway.
    Affine2D mm = m;
    Rect r = local;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        if (m.a < 0) {
            // Negating the matrix axis and the rectangle together leaves the place unchanged. With
            // m.a = -2 and x from 10 to 30 the output runs from -20 to -60; after the change m.a
            // is 2, x runs from -30 to -10, and the output covers the same range with readable
            // text.
            mm = mm * Affine2D::Scale(-1, 1);
            r = Rect(-local.xMax(), r.y, std::fabs(local.width), r.height);
        }
        if (m.d > 0) {
            mm = mm * Affine2D::Scale(1, -1);
            r = Rect(r.x, -local.yMax(), r.width, std::fabs(local.height));
        }
    } else if (m.a * m.d - m.b * m.c > 0) {
        // Local y runs up and output y down, so an unmirrored placement has a negative
        // determinant. A positive one means the quad is mirrored, and flipping either axis puts
        // that right at any angle.
        mm = mm * Affine2D::Scale(-1, 1);
        r = Rect(-local.xMax(), r.y, std::fabs(local.width), r.height);
    }
    const float sx = mm.ScaleX(), sy = mm.ScaleY();
    const int w = int(std::lround(std::fabs(r.width) * sx)), h = int(std::lround(std::fabs(r.height) * sy));
    if (w < 1 || h < 1) return;
    // Larger boxes share a texture capped at 2048 on a side, which DrawQuad stretches to the full
    // size.
    const Texture* tex = PlaceholderTexture(name, label, std::min(w, 2048), std::min(h, 2048));
    if (!tex) return;
    DrawQuad(tex, Rect(0, 0, float(tex->width), float(tex->height)), r, mm, tint);
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
    if (d.color.a <= 0.0f) return;
    // Tested before TextureOf, so a picture that is off screen is not even loaded.
    if (OffScreen(d.local, d.toScreen)) return;
    Rect local = d.local;
    const Sprite* sprite = d.sprite;
    // The rectangle shrinks to the picture's aspect only for simple and filled drawing; sliced and
    // tiled pictures are meant to fill the whole rectangle.
    if (d.preserveAspect && sprite && (d.mode == ImageDrawMode::Simple || d.mode == ImageDrawMode::Filled))
        local = FitAspect(local, sprite->size());
    if (!sprite) {
        SpriteDraw plain = d;
        plain.local = local;
        if (d.mode == ImageDrawMode::Filled)
            DrawFilled(nullptr, nullptr, plain);
        else
            DrawQuad(nullptr, Rect(0, 0, 1, 1), local, d.toScreen, d.color);
        return;
    }
    const Texture* tex = TextureOf(*sprite);
    if (!tex) {
        const std::string_view label = d.label.empty() ? std::string_view(sprite->name) : d.label;
        // A partly filled placeholder is drawn as a plain shape in its colour, so that the amount
        // can be seen; the labelled box covers only full pictures.
        if (d.mode == ImageDrawMode::Filled && d.fillAmount < 1) {
            SpriteDraw fill = d;
            fill.local = local;
            fill.color = PlaceholderColor(sprite->name) * d.color;
            DrawFilled(nullptr, nullptr, fill);
            return;
        }
        DrawPlaceholder(sprite->name, label, local, d.toScreen, d.color);
        return;
    }
    SpriteDraw drawn = d;
    drawn.local = local;
    switch (d.mode) {
        case ImageDrawMode::Sliced:
            if (sprite->hasBorder())
                DrawSliced(*tex, *sprite, drawn);
            else
                DrawQuad(tex, sprite->rect, local, d.toScreen, d.color);
            break;
        case ImageDrawMode::Tiled:
            DrawTiled(*tex, *sprite, drawn);
            break;
        case ImageDrawMode::Filled:
            DrawFilled(tex, sprite, drawn);
            break;
        default:
            DrawQuad(tex, sprite->rect, local, d.toScreen, d.color);
            break;
    }
}

void SdlRenderer::DrawText(const TextDraw& t) {
    if (t.text.empty() || t.color.a <= 0.0f) return;
    const float sx = t.toScreen.ScaleX(), sy = t.toScreen.ScaleY();
    if (sx <= 0 || sy <= 0) return;
    const std::string text = t.richText ? StripTags(t.text) : std::string(t.text);
    if (text.empty()) return;
    // The font is opened at its size in output pixels, so the text is copied 1:1 and not scaled:
    // font size 20 under a scale of 1.5 is rendered at 30. Sizes are held between 1 and 400.
    const int px = std::clamp(int(std::lround(float(t.fontSize) * sy)), 1, 400);
    const int wrapPx = t.wrap ? std::max(1, int(std::floor(std::fabs(t.local.width) * sx))) : 0;
    const int align = AlignOf(t.alignment);
    const Texture* e = TextTexture(t.fontFile, text, px, t.bold, t.italic, wrapPx, align);
    if (!e) return;
    // Converts the texture's size back to local units. The matrix multiplies it by the same scale
    // again, so the quad comes out at the texture's own size.
    const float bw = float(e->width) / sx, bh = float(e->height) / sy;
    const Rect& r = t.local;
    const float x = align == 0 ? r.xMin() : align == 1 ? r.center().x - bw * 0.5f : r.xMax() - bw;
    const int vertical = static_cast<int>(t.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    const float y = vertical == 0 ? r.yMax() - bh : vertical == 1 ? r.center().y - bh * 0.5f : r.yMin();
    const Rect local(x, y, bw, bh);
    if (OffScreen(local, t.toScreen)) return;
    DrawQuad(e, Rect(0, 0, float(e->width), float(e->height)), local, t.toScreen, t.color);
}

// ---------------------------------------------------------------- canvases

Affine2D SdlRenderer::CanvasToOutput(const Transform* transform, const Canvas& canvas) const {
    // The same construction as WorldToOutput, with the canvas doing the projection, so it also
    // serves canvases that have no camera.
    const Matrix4x4 m = transform->localToWorldMatrix();
    auto project = [&](const Vector3& local) {
        return ScreenToOutput(canvas.WorldToScreenPoint(m.MultiplyPoint(local)));
    };
    const Vector2 o = project({0, 0, 0}), x = project({1, 0, 0}), y = project({0, 1, 0});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

bool SdlRenderer::ScreenRectOfWorld(const Canvas& canvas, const Rect& world, Rect& screen) const {
    const Vector2 a = canvas.WorldToScreenPoint(Vector3(world.xMin(), world.yMin(), 0));
    const Vector2 b = canvas.WorldToScreenPoint(Vector3(world.xMax(), world.yMax(), 0));
    screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    return true;
}

namespace {

// Converts by number, so the two enums must list their methods in the same order.
FillKind FillOf(Image::FillMethod m) { return static_cast<FillKind>(static_cast<int>(m)); }

ImageDrawMode ModeOf(Image::Type t) {
    switch (t) {
        case Image::Type::Sliced:
            return ImageDrawMode::Sliced;
        case Image::Type::Tiled:
            return ImageDrawMode::Sliced;  // tiled images draw like sliced ones
        case Image::Type::Filled:
            return ImageDrawMode::Filled;
        default:
            return ImageDrawMode::Simple;
    }
}

bool HasMeshEffect(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* e = dynamic_cast<BaseMeshEffect*>(c.get()); e && e->isActiveAndEnabled()) return true;
    return false;
}

/// `from` minus every rectangle of `holes`, as disjoint rectangles.
std::vector<Rect> Subtract(const Rect& from, const std::vector<Rect>& holes) {
    // Each hole splits a part it touches into at most four: full-width strips on the low and high
    // y sides, and two side pieces as tall as the hole. A 100x100 square with a 20x20 hole in the
    // middle leaves 4000 + 4000 + 800 + 800 = 9600. Parts must not overlap, or a translucent
    // graphic would be blended twice there.
    std::vector<Rect> parts{from};
    for (const Rect& h : holes) {
        std::vector<Rect> next;
        for (const Rect& p : parts) {
            if (!p.Overlaps(h)) {
                next.push_back(p);
                continue;
            }
            const float x0 = std::max(p.xMin(), h.xMin()), x1 = std::min(p.xMax(), h.xMax());
            if (h.yMin() > p.yMin()) next.push_back(Rect::MinMaxRect(p.xMin(), p.yMin(), p.xMax(), h.yMin()));
            if (h.yMax() < p.yMax()) next.push_back(Rect::MinMaxRect(p.xMin(), h.yMax(), p.xMax(), p.yMax()));
            const float y0 = std::max(p.yMin(), h.yMin()), y1 = std::min(p.yMax(), h.yMax());
            if (x0 > p.xMin()) next.push_back(Rect::MinMaxRect(p.xMin(), y0, x0, y1));
            if (x1 < p.xMax()) next.push_back(Rect::MinMaxRect(x1, y0, p.xMax(), y1));
        }
        parts.swap(next);
    }
    return parts;
}

}  // namespace

// Draws the graphic's own triangles. uv0 runs from 0 to 1 over the sprite with y up, so it is
// mapped into the sprite's rectangle and turned over before being divided by the texture size.
void SdlRenderer::DrawMesh(Graphic& graphic, const Texture* tex, const Sprite* sprite, const Affine2D& m, Color tint) {
    const VertexHelper& mesh = graphic.GetMesh();
    if (mesh.indices().empty()) return;
    const Rect sr = sprite ? sprite->rect : Rect(0, 0, 1, 1);
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.vertices().size());
    for (const UIVertex& u : mesh.vertices()) {
        const Vector2 p = m.Apply(u.position.xy());
        const Color c = Color(u.color) * tint;
        SDL_FPoint uv{0, 0};
        if (tex)
            uv = {(sr.x + u.uv0.x * sr.width) / float(tex->width),
                  (sr.y + (1 - u.uv0.y) * sr.height) / float(tex->height)};
        v.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdl(c), uv});
    }
    Call call;
    call.op = Call::Geometry;
    call.texture = tex ? tex->texture : nullptr;
    Submit(call, v.data(), int(v.size()), mesh.indices().data(), int(mesh.indices().size()));
}

void SdlRenderer::DrawGraphic(Canvas& canvas, const CanvasGraphic& cg) {
    Graphic* g = cg.graphic;
    auto* rt = dynamic_cast<RectTransform*>(g->transform());
    if (!rt) return;
    // Such a mask only limits what its children show; its own graphic stays undrawn.
    if (auto* mask = g->GetComponent<Mask>(); mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic()) return;
    Color tint = g->tintColor();
    // tint leaves out the graphic's own colour and `color` includes it. Meshes get tint because
    // their vertices bring a colour of their own; the other ways of drawing get `color`.
    tint.a *= g->crossFadeAlpha() * cg.alpha;
    Color color = g->color() * tint;
    if (color.a <= 0.0f) return;
    const Affine2D m = CanvasToOutput(rt, canvas);
    const Rect local = rt->rect();

    if (auto* image = dynamic_cast<Image*>(g)) {
        const SpritePtr& sprite = image->overrideSprite();
        // A mesh effect changes vertices, so the mesh itself has to be drawn. If the sprite has no
        // texture the code goes on below, where DrawSprite puts up a placeholder.
        if (sprite && HasMeshEffect(g->gameObject())) {
            if (const Texture* tex = TextureOf(*sprite)) {
                DrawMesh(*g, tex, sprite.get(), m, tint);
                return;
            }
        } else if (!sprite && HasMeshEffect(g->gameObject())) {
            DrawMesh(*g, nullptr, nullptr, m, tint);
            return;
        }
        SpriteDraw d;
        d.sprite = sprite.get();
        d.local = local;
        d.toScreen = m;
        d.color = color;
        d.mode = sprite ? ModeOf(image->type())
                        : (image->type() == Image::Type::Filled ? ImageDrawMode::Filled : ImageDrawMode::Simple);
        // Local units per picture pixel, which scales borders from the picture to the rectangle.
        // The lower limit avoids a division by zero.
        d.borderScale = 1.0f / std::max(0.0001f, image->pixelsPerUnit());
        d.fill = FillOf(image->fillMethod());
        d.fillOrigin = image->fillOrigin();
        d.fillAmount = image->fillAmount();
        d.fillClockwise = image->fillClockwise();
        d.preserveAspect = image->preserveAspect();
        d.fillCenter = image->fillCenter();
        DrawSprite(d);
        return;
    }
    if (auto* text = dynamic_cast<Text*>(g)) {
        if (HasMeshEffect(g->gameObject())) {
            // Effects recolour the vertices; a text is drawn in their average colour.
            const auto& verts = g->GetMesh().vertices();
            if (!verts.empty()) {
                Color sum(0, 0, 0, 0);
                for (const UIVertex& u : verts) sum = sum + Color(u.color);
                color = sum / float(verts.size()) * tint;
            }
        }
        const int size = text->fontSizeUsed();
        const float sy = m.ScaleY(), sx = m.ScaleX();
        if (sx <= 0 || sy <= 0) return;
        const int px = std::clamp(int(std::lround(float(size) * sy)), 1, 400);
        const FontStyle st = text->fontStyle();
        const bool bold = st == FontStyle::Bold || st == FontStyle::BoldAndItalic;
        const bool italic = st == FontStyle::Italic || st == FontStyle::BoldAndItalic;
        const std::string& file = text->font() ? text->font()->path() : std::string();
        for (const TextLine& line : text->GetLines()) {
            if (line.text.empty()) continue;
            float k = 1;
            // Lines are already broken by the layout, so each is rendered without wrapping and
            // placed by itself. Passing &k allows a texture of another size to stand in.
            const Texture* e = TextTexture(file, line.text, px, bold, italic, 0, 0, &k);
            if (!e) continue;
            const float w = float(e->width) * k / sx, h = float(e->height) * k / sy;
            const Rect box(line.x, line.top - h, w, h);
            if (OffScreen(box, m)) continue;
            DrawQuad(e, Rect(0, 0, float(e->width), float(e->height)), box, m, color, k == 1);
        }
        return;
    }
    if (auto* raw = dynamic_cast<RawImage*>(g)) {
        const SpritePtr& picture = raw->texture();
        Sprite part;
        if (picture) {
            part = *picture;
            const Rect uv = raw->uvRect();
            // uvRect counts from the lower left and picture rows from the top. A uvRect of x 0.5,
            // y 0, width 0.5 and height 0.5 on a 200x100 picture gives x 100, y (1 - 0 - 0.5) *
            // 100 = 50 and size 100x50, the lower right quarter.
            part.rect = Rect(picture->rect.x + uv.x * picture->rect.width,
                             picture->rect.y + (1 - uv.y - uv.height) * picture->rect.height,
                             uv.width * picture->rect.width, uv.height * picture->rect.height);
        }
        SpriteDraw d;
        d.sprite = picture ? &part : nullptr;
        d.local = local;
        d.toScreen = m;
        d.color = color;
        DrawSprite(d);
        return;
    }
    DrawMesh(*g, nullptr, nullptr, m, tint);
}

// Draws the graphics in the order the canvas resolves them, each under its own clip. Masks with
// holes are drawn several times, once for each part left around the holes.
void SdlRenderer::DrawCanvas(Canvas& canvas) {
    std::vector<std::array<Vector3, 4>> holes;
    for (const CanvasGraphic& cg : canvas.ResolveGraphics()) {
        Rect clip;
        const bool clipped = cg.clipped && ScreenRectOfWorld(canvas, cg.clip, clip);
        holes.clear();
        cg.graphic->GetHoles(holes);
        if (holes.empty()) {
            SetClip(clipped ? &clip : nullptr);
            DrawGraphic(canvas, cg);
            continue;
        }
        // A mask with holes: draw it only around them (the hole shows what lies under it).
        std::vector<Rect> holeRects;
        for (const auto& h : holes) {
            // The limits start inverted, so the first corner replaces them. The result is the
            // hole's bounding box on the screen, since a clip rectangle cannot be turned.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const Vector3& corner : h) {
                const Vector2 p = canvas.WorldToScreenPoint(corner);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            holeRects.push_back(Rect::MinMaxRect(x0, y0, x1, y1));
        }
        const Rect everything = Rect::MinMaxRect(-1e6f, -1e6f, 1e6f, 1e6f);
        for (const Rect& part : Subtract(clipped ? clip : everything, holeRects)) {
            if (part.width <= 0 || part.height <= 0) continue;
            SetClip(&part);
            DrawGraphic(canvas, cg);
        }
    }
    // Switches clipping off so that the next item of the frame is not cut by the last graphic's
    // clip.
    SetClip(nullptr);
}

// ---------------------------------------------------------------- the frame

void SdlRenderer::WarmUp(GameObject* root) {
    // Loads pictures through TextureOf for its cache alone. The argument `true` includes inactive
    // objects, so a window can be prepared before it opens.
    if (!root) return;
    for (Image* image : root->GetComponentsInChildren<Image>(true))
        if (const SpritePtr& s = image->sprite()) TextureOf(*s);
    for (RawImage* raw : root->GetComponentsInChildren<RawImage>(true))
        if (const SpritePtr& s = raw->texture()) TextureOf(*s);
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true))
        if (r->sprite) TextureOf(*r->sprite);
}

void SdlRenderer::DrawItem(const engine::DrawItem& item) {
    switch (item.kind) {
        case DrawKind::Sprite: {
            auto* sr = static_cast<SpriteRenderer*>(item.component);
            SpriteDraw d;
            d.sprite = sr->sprite.get();
            d.local = sr->LocalRect();
            d.toScreen = WorldToOutput(sr->transform(), item.camera) *
                         Affine2D::Scale(sr->flipX ? -1.0f : 1.0f, sr->flipY ? -1.0f : 1.0f);
            d.color = sr->color;
            d.mode = sr->drawMode == SpriteDrawMode::Sliced  ? ImageDrawMode::Sliced
                     : sr->drawMode == SpriteDrawMode::Tiled ? ImageDrawMode::Tiled
                                                             : ImageDrawMode::Simple;
            // The sprite is not null here: the draw list takes only sprite renderers that have
            // one. A pixelsPerUnit of 0 or less counts as 100.
            d.borderScale = 1.0f / (d.sprite->pixelsPerUnit > 0 ? d.sprite->pixelsPerUnit : 100.0f);
            DrawSprite(d);
            break;
        }
        case DrawKind::Skeleton: {
            auto* sk = static_cast<SkeletonRenderer*>(item.component);
            SpriteDraw d;
            // Declared outside the branch so that the placeholder stays alive until DrawSprite
            // returns; d.sprite is only a plain pointer to it.
            SpritePtr fallback;
            d.sprite = sk->skeletonDataAsset.get();
            if (!d.sprite) {
                fallback = Sprites::Placeholder(sk->gameObject()->name());
                d.sprite = fallback.get();
            }
            std::string label = d.sprite->name;
            const std::string animation = sk->AnimationName();
            if (!animation.empty()) {
                label += '\n';
                label += animation;
            }
            d.label = label;
            d.local = sk->LocalRect();
            d.toScreen = WorldToOutput(sk->transform(), item.camera);
            d.color = sk->color;
            DrawSprite(d);
            break;
        }
        case DrawKind::Canvas:
            DrawCanvas(*static_cast<Canvas*>(item.component));
            break;
    }
}

void SdlRenderer::RenderFrame() {
    // The frame number advances before anything is recorded, because the caches compare their
    // stamps with it. Starting scratchUsed_ at 0 lets the pool be overwritten, which is possible
    // because a frame that uses scratch textures is replayed in full.
    ++frame_;
    scaledMadeThisFrame_ = 0;
    stillsMadeThisFrame_ = 0;
    scratchUsed_ = 0;
    scratchThisFrame_ = false;
    // The UI's own Draw hook may come after this one: lay the canvases out now (a second call is free).
    if (UISystem::Get() && !UISystem::Get()->canvases.empty()) Canvas::ForceUpdateCanvases();
    Camera* view = nullptr;
    DrawList::Collect(items_, &view);
    recording_->Reset();
    // From here until the flag is cleared, Submit stores calls and Resample and Rotate may use
    // scratch textures. The clip is reset first so that its state does not depend on the last
    // frame.
    recordingFrame_ = true;
    SetClip(nullptr);
    Clear(view ? view->backgroundColor : Color::black());
    for (const engine::DrawItem& item : items_) DrawItem(item);
    recordingFrame_ = false;
    // Done before the comparison, so this recording and shown_ have both been through the same
    // change. The evictions follow because they may set invalidated_, which the test below reads.
    SkipCoveredClear(*recording_);
    EvictTexts();
    EvictTurnSources(false);
    EvictStills(false);
    ++framesRendered_;
    // The same calls draw the same pixels: textures never change once made, and any given back (whose
    // address a new one could take) invalidates the frame on screen.
    if (!invalidated_ && !scratchThisFrame_ && recording_->SameAs(*shown_)) return;
    Replay(*recording_);
    // shown_ now describes what the backbuffer holds, for the next comparison and for
    // RestoreBackbuffer; the old recording's memory is reused for the next frame. framesRendered_
    // counts all frames, framesDrawn_ only those replayed.
    std::swap(recording_, shown_);
    invalidated_ = false;
    presentPending_ = true;
    backbufferStale_ = false;
    ++framesDrawn_;
}

}  // namespace engine
