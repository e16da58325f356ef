#pragma once
// The SDL2 drawing backend: sprites, skeleton pictures, UI images and texts in sorting order.
//
// Pictures are loaded with SDL2_image from assets/ by the sprite's texture name (cached); texts are
// rendered with SDL2_ttf in DejaVu Sans (cached by text and pixel size). A sprite whose picture is
// missing is drawn as a rounded rectangle in PlaceholderColor(name) with the name written on it.
// Works with a window's renderer or, with CreateOffscreen, with its own software renderer over a
// memory surface (tests, benchmarks and screenshots need no video driver then).
//
// A frame is first recorded as a list of drawing calls; when that list equals the one on screen (a
// still screen), nothing is drawn and Present shows nothing new, so a still screen costs only the walk.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UITypes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Camera;

/// Maps local 2D coordinates to output pixels (origin top-left, y down): p' = (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Pixels per local unit along x.
    float ScaleX() const;
    float ScaleY() const;
    /// this ∘ other.
    Affine2D operator*(const Affine2D& o) const;
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

enum class ImageDrawMode { Simple, Sliced, Tiled, Filled };
enum class FillKind { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// One picture to draw.
struct SpriteDraw {
    const Sprite* sprite = nullptr;  // null: a plain rectangle in `color`
    Rect local;                      // rectangle in local units
    Affine2D toScreen;
    Color color = Color::white();
    ImageDrawMode mode = ImageDrawMode::Simple;
    float borderScale = 1;  // local units per sprite pixel, for sliced borders and tiles
    FillKind fill = FillKind::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left 1 right; Vertical: 0 bottom 1 top; radial: 0 bottom 1 right 2 top 3 left
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;  // sliced: draw the middle piece
    std::string_view label;  // placeholder text; empty: the sprite's name
};

/// One text to draw inside a local rectangle.
struct TextDraw {
    std::string_view text;
    std::string_view fontFile;  // empty: DejaVu Sans
    int fontSize = 14;          // in local units
    bool bold = false;
    bool italic = false;
    Rect local;
    Affine2D toScreen;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width
    float lineSpacing = 1;
    bool richText = true;  // tags like <color=#fff>, <b>, <size=20> are dropped from what is drawn
};

class SdlRenderer : public RenderBackend {
public:
    /// Draws through an SDL renderer owned by someone else (a window's).
    explicit SdlRenderer(SDL_Renderer* renderer);
    /// Its own software renderer over a width×height memory surface; null (and an error line) on failure.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Walks the scenes into a list of drawing calls and draws them, unless they equal what was drawn last.
    void RenderFrame() override;
    bool SaveScreenshot(const std::string& file) override;
    const char* backendName() const override { return "sdl"; }
    /// Decodes the pictures of every sprite, image and raw image under `root`, active or not.
    void WarmUp(GameObject* root) override;
    /// Shows the backbuffer (windows) if a new frame was drawn since the last call; nothing offscreen.
    void Present();
    /// Draws and shows the next frame even if nothing in it changed (window exposed, resized, reset).
    void Invalidate() { invalidated_ = true; }
    /// Frames whose drawing differed from the one before and so were drawn (RenderFrame calls minus still ones).
    int framesDrawn() const { return framesDrawn_; }
    /// Frames handed to the screen by Present.
    int framesPresented() const { return framesPresented_; }

    int outputWidth() const;
    int outputHeight() const;
    /// The pixel at (x, y) of the last frame, origin top-left (tests).
    Color32 ReadPixel(int x, int y);
    /// Copies the whole last frame (RGBA32); the caller frees it with SDL_FreeSurface.
    SDL_Surface* CaptureSurface();

    // --- primitives (the frame walk uses them; tools may too)
    void Clear(Color color);
    void DrawSprite(const SpriteDraw& draw);
    void DrawText(const TextDraw& draw);
    /// A rounded rectangle in PlaceholderColor(name), times tint, with the label written on it.
    void DrawPlaceholder(std::string_view name, std::string_view label, const Rect& local, const Affine2D& toScreen,
                         Color tint);
    /// Screen-space clip (pixels, origin bottom-left, as engine screen points); null turns it off.
    void SetClip(const Rect* screenRect);

    /// Local → output pixels for a world transform seen by a camera.
    Affine2D WorldToOutput(const class Transform* transform, const Camera* camera) const;
    /// Engine screen point (origin bottom-left) → output pixel.
    Vector2 ScreenToOutput(Vector2 screen) const;

    /// The font of placeholders and of texts without their own: DejaVu Sans from the system, or this file.
    static void SetFontFile(std::string file);
    /// Size in pixels of a text as DrawText would render it at that pixel size (no wrapping).
    Vector2 MeasureText(std::string_view text, int pixelSize, bool bold = false);

    /// Textures loaded / texts cached (tests and benchmarks).
    size_t textureCount() const { return textures_.size(); }
    size_t textCacheSize() const { return texts_.size(); }
    size_t placeholderCacheSize() const { return placeholders_.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lastFrame = 0;
        // The software renderer mirrors by rotating a copy of the picture on every draw; mirrored
        // copies made once from the kept surface are much cheaper. Index: 1 x, 2 y, 3 both.
        SDL_Surface* surface = nullptr;
        SDL_Texture* mirrored[4] = {};
        SDL_Surface* mirroredSurface[4] = {};  // kept to scale from
        bool opaque = false;                   // every pixel has full alpha: drawn without blending
    };

    /// A picture's part copied at the size it is drawn, so the software blitter copies it 1:1.
    struct ScaledKey {
        const SDL_Surface* source = nullptr;
        int x = 0, y = 0, sw = 0, sh = 0, w = 0, h = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;  // null: seen once, not made yet
        int lastFrame = 0;
    };
    static constexpr int64_t kScaledPixelBudget = int64_t(8) << 20;  // 32 MB of copies
    static constexpr int64_t kScaledPerFrame = 256 * 1024;           // pixels of copies made in one frame

    struct Call;
    struct Recording;

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    /// Records a drawing call while a frame is walked; outside a frame (tools, tests) draws it at once.
    void Submit(const Call& call, const SDL_Vertex* vertices = nullptr, int vertexCount = 0,
                const int* indices = nullptr, int indexCount = 0);
    void Replay(const Recording& recording);
    void SkipCoveredClear(Recording& recording) const;
    /// The software renderer's surface when drawing lands on it 1:1, else null.
    SDL_Surface* DirectTarget() const;
    void BlendFill(SDL_Surface* target, const SDL_Rect* clip, const Call& c);
    static void Run(SDL_Renderer* renderer, const Call& call, const SDL_Vertex* vertices, const int* indices);
    /// After a present the backbuffer's content is undefined: draws the shown frame again before reading it.
    void RestoreBackbuffer();
    const Texture* TextureOf(const Sprite& sprite);
    TTF_Font* Font(std::string_view file, int pixelSize);
    /// With `standIn`, a size not asked for in the last frame may get the text at another size instead;
    /// *standIn is then this size over that one (else 1).
    const Texture* TextTexture(std::string_view fontFile, const std::string& text, int pixelSize, bool bold,
                               bool italic, int wrapPixels, int align, float* standIn = nullptr);
    void DrawCanvas(class Canvas& canvas);
    void DrawGraphic(class Canvas& canvas, const struct CanvasGraphic& cg);
    void DrawMesh(class Graphic& graphic, const Texture* tex, const Sprite* sprite, const Affine2D& m, Color tint);
    Affine2D CanvasToOutput(const class Transform* transform, const class Canvas& canvas) const;
    bool ScreenRectOfWorld(const class Canvas& canvas, const Rect& world, Rect& screen) const;
    void DrawItem(const engine::DrawItem& item);
    const Texture* PlaceholderTexture(std::string_view name, std::string_view label, int width, int height);
    SDL_Texture* Mirrored(const Texture& tex, int which);
    enum class Resampled { No, Yes, Hidden };
    /// Points a straight copy at a copy of its source made at the drawn size (software renderer).
    Resampled UseScaled(SDL_Surface* source, Call& call);
    /// Scales the call's on-screen part into a scratch texture, colour and alpha applied, so SDL only
    /// copies it 1:1; Hidden when nothing of it is on screen or inside the clip.
    Resampled Resample(SDL_Surface* source, Call& call);
    /// The same for a rotated (maybe mirrored) copy: its on-screen bounding box, nearest pixel, drawn
    /// straight afterwards, so SDL neither scales nor rotates the whole picture every frame.
    Resampled Rotate(SDL_Surface* source, Call& call);
    SDL_Texture* ScratchTexture(int w, int h);
    void EvictScaled(int64_t keepPixels, const ScaledKey* keep);
    /// A picture (or, without one, a plain rectangle in `color`) over a local rectangle.
    /// keepCopies false: a scaled picture is never given a kept copy (its source may go soon).
    void DrawQuad(const Texture* tex, const Rect& src, const Rect& local, const Affine2D& m, Color color,
                  bool keepCopies = true);
    void DrawSliced(const Texture& tex, const Sprite& sprite, const SpriteDraw& d);
    void DrawTiled(const Texture& tex, const Sprite& sprite, const SpriteDraw& d);
    void DrawFilled(const Texture* tex, const Sprite* sprite, const SpriteDraw& d);
    static void Release(Texture& t);
    void FillPolygon(const std::vector<Vector2>& local, const Affine2D& m, Color color);
    bool OffScreen(const Rect& local, const Affine2D& m) const;
    void EvictTexts();
    void RefreshOutputSize();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  // set when this renderer owns an offscreen target
    bool ownsRenderer_ = false;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, TTF_Font*> fonts_;  // key: file, pixel size
    std::unordered_map<std::string, Texture> texts_;
    std::unordered_map<std::string, int> textSizes_;  // a text without its size → a size it is cached at
    std::unordered_map<std::string, int> textAsked_;  // a text at a size drawn by a stand-in → that frame
    std::unordered_map<std::string, Texture> placeholders_;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
    int64_t scaledPixels_ = 0, scaledMadeThisFrame_ = 0;
    // Shrunk sources of turned pictures: a turn reads its source across rows, so a small one stays in cache.
    struct TurnSource {
        SDL_Surface* surface = nullptr;
        int lastFrame = 0;
    };
    std::unordered_map<ScaledKey, TurnSource, ScaledKeyHash> turnSources_;
    void EvictTurnSources(bool all);
    // A turned picture drawn the same way two frames running (a wheel at rest) is kept, smoothly sampled.
    struct Still {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        int lastFrame = 0;
    };
    std::unordered_map<std::string, Still> stills_;
    void EvictStills(bool all);
    int64_t stillsMadeThisFrame_ = 0;
    // Scratch textures refilled every frame, used in order; the frame using one is always drawn.
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    std::vector<Scratch> scratch_;
    size_t scratchUsed_ = 0, scratchPeak_ = 0;
    bool scratchThisFrame_ = false;
    std::vector<int> columns_;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } clip_;  // the clip recorded last, output pixels
    bool clipOn_ = false;
    bool software_ = false;
    std::vector<engine::DrawItem> items_;
    std::unique_ptr<Recording> recording_, shown_;
    bool recordingFrame_ = false;
    bool invalidated_ = true;
    bool presentPending_ = false;
    bool backbufferStale_ = false;
    int framesDrawn_ = 0, framesPresented_ = 0;
    int frame_ = 0;
    int outW_ = 0, outH_ = 0;  // drawing size, read once per frame
};

}  // namespace engine
