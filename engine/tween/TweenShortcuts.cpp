// Tween shortcuts for rectangle transforms, sprite renderers and UI elements.
#include "engine/tween/TweenInternal.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using tween_detail::MakeTween;
using tween_detail::ValuePlugin;

namespace {

// Ties a getter and a setter to one target and registers the tween. Both lambdas capture the raw
// pointer, so the same target also goes to MakeTween, which watches it for destruction. The getter
// runs when the tween starts, not here: a float then at 10 with end 30 gets a change of 20, and
// eased progress 0.5 writes 20. Callers must name V; the other types are deduced.
template <class V, class T, class Get, class Set>
Tween Property(T* target, V end, float duration, bool snapping, Get get, Set set) {
    // The empty handle keeps generation 0, so options chained onto it do nothing.
    if (!target) return {};
    Tween t = MakeTween(std::make_unique<ValuePlugin<V>>([target, get] { return get(target); },
                                                         [target, set](V v) { set(target, v); }, end),
                        target, duration);
    return snapping ? t.SetSnapping(true) : t;
}

}  // namespace

Tween Tween::AnchorPos(RectTransform* t, Vector2 end, float duration, bool snapping) {
    return Property<Vector2>(
        t, end, duration, snapping, [](RectTransform* r) { return r->anchoredPosition(); },
        [](RectTransform* r, Vector2 v) { r->SetAnchoredPosition(v); });
}

Tween Tween::AnchorPosX(RectTransform* t, float end, float duration, bool snapping) {
    return Property<float>(
        t, end, duration, snapping, [](RectTransform* r) { return r->anchoredPosition().x; },
        [](RectTransform* r, float x) {
            // Reads y afresh at each step, so an AnchorPosY tween running at the same time keeps
            // its own axis.
            r->SetAnchoredPosition({x, r->anchoredPosition().y});
        });
}

Tween Tween::AnchorPosY(RectTransform* t, float end, float duration, bool snapping) {
    return Property<float>(
        t, end, duration, snapping, [](RectTransform* r) { return r->anchoredPosition().y; },
        [](RectTransform* r, float y) {
            r->SetAnchoredPosition({r->anchoredPosition().x, y});
        });
}

Tween Tween::SizeDelta(RectTransform* t, Vector2 end, float duration, bool snapping) {
    return Property<Vector2>(
        t, end, duration, snapping, [](RectTransform* r) { return r->sizeDelta(); },
        [](RectTransform* r, Vector2 v) { r->SetSizeDelta(v); });
}

Tween Tween::Fade(SpriteRenderer* t, float endAlpha, float duration) {
    return Property<float>(
        t, endAlpha, duration, false, [](SpriteRenderer* r) { return r->color.a; },
        [](SpriteRenderer* r, float a) { r->color.a = a; });
}

Tween Tween::ColorTo(SpriteRenderer* t, Color end, float duration) {
    return Property<Color>(
        t, end, duration, false, [](SpriteRenderer* r) { return r->color; },
        [](SpriteRenderer* r, Color c) { r->color = c; });
}

Tween Tween::Fade(Graphic* t, float endAlpha, float duration) {
    return Property<float>(
        t, endAlpha, duration, false, [](Graphic* g) { return g->color().a; },
        [](Graphic* g, float a) {
            // Alpha is replaced in a fresh copy, so red, green and blue changed by other code
            // during the fade survive.
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        });
}

// Writes alpha too, so alongside a Fade on the same graphic, whichever steps later in the frame
// decides the alpha.
Tween Tween::ColorTo(Graphic* t, Color end, float duration) {
    return Property<Color>(
        t, end, duration, false, [](Graphic* g) { return g->color(); }, [](Graphic* g, Color c) { g->SetColor(c); });
}

Tween Tween::Fade(CanvasGroup* t, float endAlpha, float duration) {
    return Property<float>(
        t, endAlpha, duration, false, [](CanvasGroup* g) { return g->alpha(); },
        [](CanvasGroup* g, float a) { g->SetAlpha(a); });
}

Tween Tween::FillAmount(Image* t, float end, float duration) {
    // Progress is not clamped on the way here: going from 0 to 1, an eased value of 1.1 passes 1.1
    // to SetFillAmount.
    return Property<float>(
        t, end, duration, false, [](Image* i) { return i->fillAmount(); },
        [](Image* i, float v) { i->SetFillAmount(v); });
}

Tween Tween::TextReveal(Text* t, std::string endText, float duration) {
    // The overload called below accepts a null target as merely unwatched, and its setter would
    // then dereference null, so null stops here.
    if (!t) return {};
    return TextReveal(
        t, [t](const std::string& s) { t->SetText(s); }, std::move(endText), duration);
}

}  // namespace engine
