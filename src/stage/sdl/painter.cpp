#include "stage/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stage::sdl {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// A button that cannot be pressed keeps its look but washes out toward grey.
Color greyedOut(Color c) {
    auto half = [](std::uint8_t v) { return static_cast<std::uint8_t>((v + 128) / 2); };
    return {half(c.r), half(c.g), half(c.b), c.a};
}

// The object's box in SDL's pixels (origin top-left, y down), snapped to whole pixels so that
// pictures drawn at their own size stay sharp.
SDL_Rect pixelRect(const StageObject& object, int screenHeight) {
    const Vec2 centre = object.position();
    const Vec2 size = object.size;
    return {static_cast<int>(std::lround(centre.x - size.x / 2)),
            static_cast<int>(std::lround(static_cast<float>(screenHeight) - centre.y - size.y / 2)),
            static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer, fonts_) {
    // Read when a texture is made. Pictures are made at the size they are shown, but should a
    // renderer still scale one, it blends rather than shows jagged steps.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void Painter::dropTextures() {
    sprites_.drop();
    texts_.clear();
}

void Painter::draw(const Stage& stage) {
    clip_ = {0, 0, stage.width(), stage.height()};
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.setDeckColours(stage.deckColours());
    // Under a felt that covers the screen, clearing would paint every pixel twice: on a CPU
    // renderer the dearest part of a frame.
    if (!feltCoversScreen(stage)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    drawObject(stage, stage.root(), 1);
    sprites_.endFrame();
    texts_.endFrame();
}

namespace {
// The first object of the subtree that draws anything, depth first in draw order, as
// drawObject would reach it; `faded` is the product of the alphas on the way to it. Null when
// the subtree draws nothing (an empty holder, or one hidden or faded out); `unsure` is set at a
// scroll view, whose clipping this walk does not follow.
const StageObject* firstDrawn(const Stage& stage, const StageObject& object, float alpha,
                              float& faded, bool& unsure) {
    alpha *= object.alpha;
    if (!object.active || alpha <= 0) {
        return nullptr;
    }
    if (object.kind() == ObjectKind::ScrollView) {
        unsure = true;
        return nullptr;
    }
    if (object.sprite.kind != SpriteKind::None || !object.text.empty()) {
        faded = alpha;
        return &object;
    }
    for (const StageObject* child : stage.childrenInDrawOrder(object)) {
        const StageObject* drawn = firstDrawn(stage, *child, alpha, faded, unsure);
        if (drawn != nullptr || unsure) {
            return drawn;
        }
    }
    return nullptr;
}
}  // namespace

bool Painter::feltCoversScreen(const Stage& stage) const {
    // The first thing drawn lies beneath everything else, past the holders that draw nothing
    // themselves and past whole subtrees that draw nothing (the table's "Manager").
    float faded = 1;
    bool unsure = false;
    const StageObject* object = firstDrawn(stage, stage.root(), 1, faded, unsure);
    if (object == nullptr || unsure) {
        return false;
    }
    // The felt is copied without blending, so any alpha above nothing draws it opaque.
    if (object->sprite.kind != SpriteKind::Felt || object->color.a == 0 || object->scale != 1 ||
        object->rotation != 0) {
        return false;
    }
    const SDL_Rect rect = pixelRect(*object, stage.height());
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= stage.width() &&
           rect.y + rect.h >= stage.height();
}

bool Painter::visible(const SDL_Rect& rect) const {
    return rect.w > 0 && rect.h > 0 && SDL_HasIntersection(&rect, &clip_) == SDL_TRUE;
}

void Painter::drawObject(const Stage& stage, const StageObject& object, float alpha) {
    if (!object.active) {
        return;
    }
    alpha *= object.alpha;
    const bool greyed = object.kind() == ObjectKind::Button && !object.interactable;
    if (greyed) {
        alpha *= 0.5f;
    }
    if (alpha <= 0) {
        return;
    }
    const SDL_Rect rect = pixelRect(object, stage.height());
    drawSprite(object, rect, alpha, greyed);
    drawText(object, rect, alpha);

    const SDL_Rect outer = clip_;
    if (object.kind() == ObjectKind::ScrollView) {
        SDL_Rect inner{};
        if (SDL_IntersectRect(&outer, &rect, &inner) != SDL_TRUE) {
            return;
        }
        clip_ = inner;
        SDL_RenderSetClipRect(renderer_, &clip_);
    }
    for (const StageObject* child : stage.childrenInDrawOrder(object)) {
        drawObject(stage, *child, alpha);
    }
    if (object.kind() == ObjectKind::ScrollView) {
        clip_ = outer;
        SDL_RenderSetClipRect(renderer_, &clip_);
    }
}

void Painter::drawSprite(const StageObject& object, const SDL_Rect& rect, float alpha,
                         bool greyed) {
    const Color colour = greyed ? greyedOut(object.color) : object.color;
    if (object.sprite.kind == SpriteKind::None || colour.a == 0) {
        return;
    }
    const bool turned = object.rotation != 0;
    if (object.scale == 1 && !turned) {
        if (!visible(rect)) {
            return;
        }
        if (drawRounded(object, rect, 1, colour, alpha)) {
            return;
        }
        SDL_Texture* texture = tinted(object, rect, colour, alpha);
        if (texture != nullptr) {
            SDL_RenderCopy(renderer_, texture, nullptr, &rect);
        }
        return;
    }
    const float cx = static_cast<float>(rect.x) + static_cast<float>(rect.w) / 2;
    const float cy = static_cast<float>(rect.y) + static_cast<float>(rect.h) / 2;
    const float w = object.size.x * object.scale;
    const float h = object.size.y * object.scale;
    const SDL_Rect drawn{static_cast<int>(std::lround(cx - w / 2)),
                         static_cast<int>(std::lround(cy - h / 2)),
                         static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    // Turned, the picture reaches as far as its diagonal in any direction.
    const int reach = turned ? static_cast<int>(std::ceil(std::hypot(w, h) / 2)) : 0;
    const SDL_Rect bound{drawn.x - reach, drawn.y - reach, drawn.w + 2 * reach,
                         drawn.h + 2 * reach};
    if (drawn.w <= 0 || drawn.h <= 0 || !visible(bound)) {
        return;
    }
    if (!turned && drawRounded(object, drawn, object.scale, colour, alpha)) {
        return;
    }
    // The texture stays at the object's own size and SDL stretches it: a size that changes
    // every frame would otherwise draw a new picture every frame (a whole deck for a card).
    SDL_Texture* texture = tinted(object, rect, colour, alpha);
    if (texture != nullptr) {
        // SDL turns clockwise on a screen whose y points down.
        SDL_RenderCopyEx(renderer_, texture, nullptr, &drawn, -object.rotation, nullptr,
                         SDL_FLIP_NONE);
    }
}

bool Painter::drawRounded(const StageObject& object, const SDL_Rect& box, float scale, Color colour,
                          float alpha) {
    const int radius = static_cast<int>(std::lround(object.radius));
    const auto shortSide = static_cast<int>(std::lround(std::min(object.size.x, object.size.y)));
    if (object.sprite.kind != SpriteKind::Rounded || 2 * radius > shortSide) {
        return false;
    }
    // Seven pieces cost more to draw than one picture: worth it only where the picture would
    // be large. Square corners need no picture at all.
    constexpr float kLargePicture = 256 * 256;
    if (radius > 0 && object.size.x * object.size.y < kLargePicture) {
        return false;
    }
    // The corners at the scale drawn, never so large that two would overlap.
    const int corner = std::min(
        {static_cast<int>(std::lround(static_cast<float>(radius) * scale)), box.w / 2, box.h / 2});
    if (radius > 0 && corner > 0) {
        SDL_Texture* corners =
            picture(object.sprite, 2 * radius, 2 * radius, radius, colour, alpha);
        const int right = box.x + box.w - corner;
        const int bottom = box.y + box.h - corner;
        const SDL_Rect from[] = {{0, 0, radius, radius},
                                 {radius, 0, radius, radius},
                                 {0, radius, radius, radius},
                                 {radius, radius, radius, radius}};
        const SDL_Rect to[] = {{box.x, box.y, corner, corner},
                               {right, box.y, corner, corner},
                               {box.x, bottom, corner, corner},
                               {right, bottom, corner, corner}};
        for (int i = 0; i < 4; ++i) {
            SDL_RenderCopy(renderer_, corners, &from[i], &to[i]);
        }
    }
    const int inner = radius > 0 ? corner : 0;
    // The middle from top to bottom, then the two sides between the corners.
    fill({box.x + inner, box.y, box.w - 2 * inner, box.h}, colour, alpha);
    if (inner > 0) {
        fill({box.x, box.y + inner, inner, box.h - 2 * inner}, colour, alpha);
        fill({box.x + box.w - inner, box.y + inner, inner, box.h - 2 * inner}, colour, alpha);
    }
    return true;
}

void Painter::fill(const SDL_Rect& rect, Color colour, float alpha) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b,
                           toByte(static_cast<float>(colour.a) * alpha));
    SDL_RenderFillRect(renderer_, &rect);
}

SDL_Texture* Painter::tinted(const StageObject& object, const SDL_Rect& rect, Color colour,
                             float alpha) {
    if (rect.w <= 0 || rect.h <= 0) {
        return nullptr;
    }
    return picture(object.sprite, rect.w, rect.h, static_cast<int>(std::lround(object.radius)),
                   colour, alpha);
}

SDL_Texture* Painter::picture(Sprite sprite, int width, int height, int radius, Color colour,
                              float alpha) {
    SDL_Texture* texture = sprites_.get(sprite, width, height, radius, colour);
    if (texture == nullptr) {
        return nullptr;
    }
    const Color tint = SpriteTextures::paintsOwnColour(sprite, radius) ? Color{} : colour;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, toByte(static_cast<float>(tint.a) * alpha));
    return texture;
}

void Painter::drawText(const StageObject& object, const SDL_Rect& rect, float alpha) {
    const TextStyle& style = object.textStyle;
    // A greyed label keeps its colour: faded with its button it stays readable, where washed
    // toward grey as well a dark label would sink into the grey of the button.
    const Color colour = style.color;
    if (object.text.empty() || colour.a == 0) {
        return;
    }
    const TextFit& fit = fitted(object);
    const int px = static_cast<int>(fit.px);
    // Whatever the text turns out to be, it fits in this box: no glyph is wider than the
    // font's size, and a byte of UTF-8 is at most one glyph. Testing it first keeps parked
    // labels from making textures.
    const int reach = px * static_cast<int>(std::min<std::size_t>(object.text.size(), 4096));
    const SDL_Rect bound{rect.x - reach, rect.y - 2 * px, rect.w + 2 * reach, rect.h + 4 * px};
    if (!visible(bound)) {
        return;
    }
    std::string shown = fit.lines.front();
    for (std::size_t i = 1; i < fit.lines.size(); ++i) {
        shown += '\n' + fit.lines[i];
    }
    SDL_Texture* texture =
        textTexture({std::move(shown), px, style.bold, colour.r, colour.g, colour.b, style.align});
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    int x = rect.x + (rect.w - w) / 2;
    if (style.align == TextAlign::Left) {
        x = rect.x;
    } else if (style.align == TextAlign::Right) {
        x = rect.x + rect.w - w;
    }
    const SDL_Rect target{x, rect.y + (rect.h - h) / 2, w, h};
    SDL_SetTextureAlphaMod(texture, toByte(static_cast<float>(colour.a) * alpha));
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

const TextFit& Painter::fitted(const StageObject& object) {
    FitKey key{object.text, object.textStyle.px, object.textStyle.bold, object.size.x,
               object.size.y};
    if (auto it = fits_.find(key); it != fits_.end()) {
        return it->second;
    }
    // Changing texts (the scores, the popups) would otherwise keep every fit ever made.
    constexpr std::size_t kManyFits = 2000;
    if (fits_.size() > kManyFits) {
        fits_.clear();
    }
    TextFit fit = fitText(object.text, object.textStyle.px, object.textStyle.bold, object.size);
    return fits_.emplace(std::move(key), std::move(fit)).first->second;
}

SDL_Texture* Painter::textTexture(const TextKey& key) {
    if (SDL_Texture* texture = texts_.find(key)) {
        return texture;
    }
    TTF_Font* font = fonts_.get(key.px, key.bold);
    const SDL_Color colour{key.r, key.g, key.b, 255};
    SurfacePtr surface;
    if (key.text.find('\n') == std::string::npos) {
        surface.reset(TTF_RenderUTF8_Blended(font, key.text.c_str(), colour));
    } else {
        TTF_SetFontWrappedAlign(font, key.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
        // Wrapping at zero width breaks lines only where the text itself has line breaks.
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), colour, 0));
    }
    if (!surface) {
        throw std::runtime_error("could not draw the text '" + key.text + "': " + TTF_GetError());
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (texture == nullptr) {
        throw std::runtime_error(std::string("could not make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    texts_.put(key, texture);
    return texture;
}

}  // namespace stage::sdl
