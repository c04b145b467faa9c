#include "stage/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "stage/sdl/damage.h"
#include "stage/sdl/window_format.h"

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

// The sizes of the stage's cards, whether shown or not: those it is about to show too.
void addCardSizes(const Stage& stage, const StageObject& object,
                  std::vector<std::pair<int, int>>& sizes) {
    for (const StageObject* child : stage.childrenInDrawOrder(object)) {
        if (child->kind() == ObjectKind::Card) {
            const std::pair size{static_cast<int>(std::lround(child->size.x)),
                                 static_cast<int>(std::lround(child->size.y))};
            if (size.first > 0 && size.second > 0 &&
                std::find(sizes.begin(), sizes.end(), size) == sizes.end()) {
                sizes.push_back(size);
            }
        }
        addCardSizes(stage, *child, sizes);
    }
}

Painter::Reuse reuseOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return software ? Painter::Reuse::KeptPixels : Painter::Reuse::Layer;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : Painter(renderer, reuseOf(renderer)) {}

Painter::Painter(SDL_Renderer* renderer, Reuse reuse)
    : renderer_(renderer),
      reuse_(reuse),
      sprites_(renderer, fonts_),
      felt_(renderer, reuse == Reuse::Layer) {
    // Read when a texture is made. Pictures are made at the size they are shown, but should a
    // renderer still scale one, it blends rather than shows jagged steps.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Painter::~Painter() {
    SDL_DestroyTexture(layer_);
}

std::uint64_t Painter::texturesMade() const {
    return sprites_.made() + texts_.made();
}

void Painter::invalidate() {
    shown_ = false;
    SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layered_.clear();
}

void Painter::dropTextures() {
    invalidate();
    // Their uses name the textures let go here.
    previous_.clear();
    sprites_.drop();
    felt_.drop();
    texts_.clear();
}

void Painter::draw(const Stage& stage) {
    const SDL_Rect screen{0, 0, stage.width(), stage.height()};
    if (SDL_RectEquals(&screen, &screen_) != SDL_TRUE) {
        invalidate();
        screen_ = screen;
    }
    sprites_.setDeckColours(stage.deckColours());
    std::vector<std::pair<int, int>> decks;
    addCardSizes(stage, stage.root(), decks);
    sprites_.setDecks(std::move(decks));
    items_.clear();
    collect(stage, stage.root(), 1, screen_, items_);
    const std::size_t stayed = keepUses(previous_, items_);
    for (const Item& item : items_) {
        item.uses.markShown();
    }
    // A screen that replaces another (the table after the menu) takes the other's textures
    // with it before it makes its own, rather than holding both for the idle time.
    if (2 * stayed < previous_.size()) {
        sprites_.letGoOfUnshown();
        texts_.letGoOfUnshown();
    }
    if (reuse_ == Reuse::KeptPixels) {
        drawChanges();
    } else {
        drawOverLayer();
    }
    // Whatever is on screen keeps its textures, drawn this frame or kept from before; so does
    // whatever waits off the screen for its turn, with what drawAhead made of it.
    parked_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        item.uses.markShown();
        if (SDL_HasIntersection(&item.rect, &screen_) != SDL_TRUE) {
            parked_.push_back(i);
            ahead(item, false);
        }
    }
    std::swap(previous_, items_);
    sprites_.endFrame();
    texts_.endFrame();
}

void Painter::drawChanges() {
    if (!shown_) {
        clearUnderFelt(screen_);
        drawItems(0, items_.size(), screen_);
        shown_ = true;
        return;
    }
    for (const SDL_Rect& area : damagedAreas(previous_, items_)) {
        clearUnderFelt(area);
        drawItems(0, items_.size(), area);
    }
}

void Painter::drawOverLayer() {
    const std::size_t layered = updateLayer();
    if (layered > 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, layer_, nullptr, &screen_);
    } else {
        clearUnderFelt(screen_);
    }
    drawItems(layered, items_.size(), screen_);
}

bool Painter::feltCoversScreen(const Stage& stage) const {
    std::vector<Item> items;
    collect(stage, stage.root(), 1, {0, 0, stage.width(), stage.height()}, items);
    return firstCoversScreen(items, {0, 0, stage.width(), stage.height()});
}

void Painter::collect(const Stage& stage, const StageObject& object, float alpha,
                      const SDL_Rect& clip, std::vector<Item>& items) const {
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
    const bool picture = object.sprite.kind != SpriteKind::None && object.color.a != 0;
    const bool text = !object.text.empty() && object.textStyle.color.a != 0;
    if (picture || text) {
        const TextStyle& style = object.textStyle;
        items.push_back({&object, rect, clip, alpha, greyed, object.sprite, object.color,
                         object.size, object.radius, object.scale, object.rotation, object.text,
                         style.px, style.color, style.bold, style.align, stage.deckColours(),
                         TextureUses{}});
    }
    SDL_Rect inner = clip;
    if (object.kind() == ObjectKind::ScrollView &&
        SDL_IntersectRect(&clip, &rect, &inner) != SDL_TRUE) {
        return;
    }
    for (const StageObject* child : stage.childrenInDrawOrder(object)) {
        collect(stage, *child, alpha, inner, items);
    }
}

std::size_t Painter::updateLayer() {
    if (layerFailed_) {
        return 0;
    }
    int w = 0;
    int h = 0;
    if (layer_ != nullptr && (SDL_QueryTexture(layer_, nullptr, nullptr, &w, &h) != 0 ||
                              w != screen_.w || h != screen_.h)) {
        invalidate();
    }
    std::size_t same = 0;
    while (same < layered_.size() && same < items_.size() && layered_[same] == items_[same]) {
        ++same;
    }
    // What the layer may take on top of what it keeps: the items up to the first card, since
    // cards are what moves, and, once the layer holds anything, only items that look as they
    // did in the frame before, so that a thing that changes every frame stays out of it. The
    // first frame of all is drawn without it: it may be the only one (a screenshot, a table
    // that waits), and the start-up need not wait for a layer.
    // Nor does it take a veil, a see-through picture over the whole screen that dims it for a
    // question: the veil and the question on it come and go, and taken into the layer, their
    // going would draw the whole layer again in the very frame that answers the tap (the
    // dealt table after the offer), where drawn over it they only stop being drawn.
    const auto veil = [&](const Item& item) {
        const SDL_Rect& r = item.rect;
        return item.sprite.kind != SpriteKind::None && item.text.empty() &&
               static_cast<float>(item.color.a) * item.alpha < 255 && r.x <= 0 && r.y <= 0 &&
               r.x + r.w >= screen_.w && r.y + r.h >= screen_.h;
    };
    std::size_t end = same;
    while (!previous_.empty() && end < items_.size() &&
           items_[end].object->kind() != ObjectKind::Card && !veil(items_[end]) &&
           (same == 0 || (end < previous_.size() && previous_[end] == items_[end]))) {
        ++end;
    }
    if (same == layered_.size() && end == same) {
        return same;
    }
    // Made only once something goes into it.
    if (layer_ == nullptr) {
        layer_ = SDL_CreateTexture(renderer_, windowTextureFormat(renderer_),
                                   SDL_TEXTUREACCESS_TARGET, screen_.w, screen_.h);
        if (layer_ == nullptr) {
            layerFailed_ = true;
            return 0;
        }
        // Opaque and copied at its own size: no blending, no filtering.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(renderer_, layer_);
    if (same > 0 && same < layered_.size()) {
        // Items it holds changed or went: it keeps the ones beneath them, drawn again where the
        // others were.
        SDL_Rect stale = reach(layered_[same]);
        for (std::size_t i = same + 1; i < layered_.size(); ++i) {
            const SDL_Rect part = reach(layered_[i]);
            SDL_UnionRect(&stale, &part, &stale);
        }
        SDL_Rect area{};
        if (SDL_IntersectRect(&stale, &screen_, &area) == SDL_TRUE) {
            clearUnderFelt(area);
            drawItems(0, same, area);
        }
    }
    if (same == 0 && end > 0) {
        clearUnderFelt(screen_);
    }
    drawItems(same, end, screen_);
    SDL_SetRenderTarget(renderer_, nullptr);
    layered_.assign(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(end));
    return end;
}

void Painter::drawItems(std::size_t from, std::size_t to, const SDL_Rect& area) {
    for (std::size_t i = from; i < to; ++i) {
        Item& item = items_[i];
        const SDL_Rect bound = reach(item);
        if (SDL_HasIntersection(&bound, &area) != SDL_TRUE ||
            SDL_IntersectRect(&item.clip, &area, &clip_) != SDL_TRUE) {
            continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip_);
        sprites_.noteUsesIn(&item.uses);
        texts_.noteUsesIn(&item.uses);
        drawSprite(*item.object, item.rect, item.alpha, item.greyed);
        drawText(*item.object, item.rect, item.alpha);
    }
    sprites_.noteUsesIn(nullptr);
    texts_.noteUsesIn(nullptr);
}

bool Painter::firstCoversScreen(const std::vector<Item>& items, const SDL_Rect& screen) {
    if (items.empty()) {
        return false;
    }
    // The felt is copied without blending, so any alpha above nothing draws it opaque.
    const Item& first = items.front();
    const SDL_Rect& r = first.rect;
    return first.sprite.kind == SpriteKind::Felt && first.color.a != 0 && first.scale == 1 &&
           first.rotation == 0 && first.text.empty() &&
           SDL_RectEquals(&first.clip, &screen) == SDL_TRUE && r.x <= 0 && r.y <= 0 &&
           r.x + r.w >= screen.w && r.y + r.h >= screen.h;
}

void Painter::clearUnderFelt(const SDL_Rect& area) {
    // Under a felt that covers the screen, clearing would paint every pixel twice: on a CPU
    // renderer the dearest part of a frame.
    if (firstCoversScreen(items_, screen_)) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &area);
}

bool Painter::visible(const SDL_Rect& rect) const {
    return rect.w > 0 && rect.h > 0 && SDL_HasIntersection(&rect, &clip_) == SDL_TRUE;
}

void Painter::drawSprite(const StageObject& object, const SDL_Rect& rect, float alpha,
                         bool greyed) {
    const Color colour = greyed ? greyedOut(object.color) : object.color;
    if (object.sprite.kind == SpriteKind::None || colour.a == 0) {
        return;
    }
    const bool turned = object.rotation != 0;
    if (object.sprite.kind == SpriteKind::Felt) {
        felt_.draw(rect, clip_, colour);
        return;
    }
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

bool Painter::inPieces(Sprite sprite, Vec2 size, float radius) {
    const auto r = static_cast<int>(std::lround(radius));
    const auto shortSide = static_cast<int>(std::lround(std::min(size.x, size.y)));
    if (sprite.kind != SpriteKind::Rounded || 2 * r > shortSide) {
        return false;
    }
    // Seven pieces cost more to draw than one picture: worth it only where the picture would
    // be large. Square corners need no picture at all.
    constexpr float kLargePicture = 256 * 256;
    return r == 0 || size.x * size.y >= kLargePicture;
}

bool Painter::drawRounded(const StageObject& object, const SDL_Rect& box, float scale, Color colour,
                          float alpha) {
    if (!inPieces(object.sprite, object.size, object.radius)) {
        return false;
    }
    const int radius = static_cast<int>(std::lround(object.radius));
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
    const TextFit& fit = fitted(object.text, style.px, style.bold, object.size);
    // Testing first keeps parked labels from making textures.
    if (!visible(textBound(rect, fit.px, object.text))) {
        return;
    }
    SDL_Texture* texture = textTexture(textKey(fit, style.bold, colour, style.align));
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

Painter::TextKey Painter::textKey(const TextFit& fit, bool bold, Color colour, TextAlign align) {
    std::string shown = fit.lines.front();
    for (std::size_t i = 1; i < fit.lines.size(); ++i) {
        shown += '\n' + fit.lines[i];
    }
    return {std::move(shown), static_cast<int>(fit.px), bold, colour.r, colour.g, colour.b, align};
}

const TextFit& Painter::fitted(const std::string& text, float px, bool bold, Vec2 size) {
    FitKey key{text, px, bold, size.x, size.y};
    if (auto it = fits_.find(key); it != fits_.end()) {
        return it->second;
    }
    // Changing texts (the scores, the popups) would otherwise keep every fit ever made.
    constexpr std::size_t kManyFits = 2000;
    if (fits_.size() > kManyFits) {
        fits_.clear();
    }
    TextFit fit = fitText(text, px, bold, size);
    return fits_.emplace(std::move(key), std::move(fit)).first->second;
}

SDL_Texture* Painter::textTexture(const TextKey& key) {
    if (SDL_Texture* texture = texts_.find(key)) {
        return texture;
    }
    SDL_Texture* texture = makeText(key);
    texts_.put(key, texture);
    return texture;
}

SDL_Texture* Painter::makeText(const TextKey& key) {
    const SurfacePtr surface =
        fonts_.render(key.text, key.px, key.bold, {key.r, key.g, key.b, 255}, key.align);
    // Straight into a texture of the text's own format, which no renderer need convert.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (texture == nullptr ||
        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        const std::string error = SDL_GetError();
        SDL_DestroyTexture(texture);
        throw std::runtime_error("could not make a texture: " + error);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

bool Painter::drawAhead(double seconds) {
    if (sprites_.drawAhead(seconds)) {
        return true;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget =
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    bool made = false;
    for (const std::size_t i : parked_) {
        if (made && SDL_GetPerformanceCounter() - start >= budget) {
            return true;
        }
        made = ahead(previous_[i], true) || made;
    }
    return made;
}

bool Painter::ahead(const Item& item, bool makeIt) {
    bool made = false;
    const Color colour = item.greyed ? greyedOut(item.color) : item.color;
    if (item.sprite.kind != SpriteKind::None && colour.a != 0) {
        // The picture drawSprite would ask for: a large rounded rectangle's corners, or the
        // whole picture at the object's own size.
        const auto radius = static_cast<int>(std::lround(item.radius));
        if (!inPieces(item.sprite, item.size, item.radius) || item.rotation != 0) {
            made = sprites_.ahead(item.sprite, item.rect.w, item.rect.h, radius, colour, makeIt);
        } else if (radius > 0) {
            made = sprites_.ahead(item.sprite, 2 * radius, 2 * radius, radius, colour, makeIt);
        }
    }
    if (!item.text.empty() && item.textColor.a != 0) {
        const TextKey key = textKey(fitted(item.text, item.px, item.bold, item.size), item.bold,
                                    item.textColor, item.align);
        if (texts_.has(key)) {
            texts_.keep(key);
        } else if (makeIt && !made) {
            texts_.putAside(key, makeText(key));
            made = true;
        }
    }
    return made;
}

}  // namespace stage::sdl
