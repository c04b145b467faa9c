/*
 * Compares the drawing lists of two frames and works out which pixels an item may touch. keepUses
 * pairs items by object, then relies on the equality operator to decide whether the earlier
 * texture uses still hold. reach builds on textBound and gives bounds that may be too large, since
 * one too small would leave changed pixels out.
 */
#include "stage/sdl/paint_item.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace stage::sdl {

// A field that changes the look must be compared here too, or keepUses would take a changed item
// for an unchanged one. Floats are compared exactly.
bool PaintItem::operator==(const PaintItem& o) const {
    auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    return object == o.object && same(rect, o.rect) && same(clip, o.clip) && alpha == o.alpha &&
           greyed == o.greyed && sprite == o.sprite && color == o.color && size == o.size &&
           radius == o.radius && scale == o.scale && rotation == o.rotation && px == o.px &&
           textColor == o.textColor && bold == o.bold && align == o.align && deck == o.deck &&
           text == o.text;
}

std::size_t keepUses(const std::vector<PaintItem>& before, std::vector<PaintItem>& now) {
    // Most frames list the same objects in the same order as the frame before; only when
    // something came, went or moved in the order are the items matched by their object.
    std::unordered_map<const StageObject*, std::size_t> where;
    std::size_t stayed = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        PaintItem& item = now[i];
        const PaintItem* match = nullptr;
        if (i < before.size() && before[i].object == item.object) {
            match = &before[i];
        } else {
            if (where.empty()) {
                // Built once, at the first item out of place. If an object is listed twice,
                // emplace keeps its first index.
                for (std::size_t j = 0; j < before.size(); ++j) {
                    where.emplace(before[j].object, j);
                }
            }
            if (const auto found = where.find(item.object); found != where.end()) {
                match = &before[found->second];
            }
        }
        if (match == nullptr) {
            continue;
        }
        // Counted before the looks are compared, so an object that changed still counts as having
        // stayed.
        ++stayed;
        if (*match == item) {
            item.uses = match->uses;
        }
    }
    return stayed;
}

SDL_Rect textBound(const SDL_Rect& rect, float size, const std::string& text) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    // The caps of 4096 keep a very long text from overflowing the products. At size 20, six bytes
    // on two lines reach 120 pixels to each side and 80 above and below.
    const int reach = px * static_cast<int>(std::min<std::size_t>(text.size(), 4096));
    // Lines broken to fit stay within the box; lines of the text's own may reach past it.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    const int rise = 2 * px * static_cast<int>(std::min<std::ptrdiff_t>(lines, 4096));
    return {rect.x - reach, rect.y - rise, rect.w + 2 * reach, rect.h + 2 * rise};
}

SDL_Rect reach(const PaintItem& item) {
    SDL_Rect bound{};
    bool any = false;
    auto add = [&](const SDL_Rect& part) {
        if (!any) {
            bound = part;
            any = true;
        } else {
            SDL_UnionRect(&bound, &part, &bound);
        }
    };
    if (item.sprite.kind != SpriteKind::None && item.color.a != 0) {
        // As the painter places it: scaled about its centre, and turned as far as its diagonal.
        const float w = static_cast<float>(item.rect.w) * item.scale;
        const float h = static_cast<float>(item.rect.h) * item.scale;
        // Half the diagonal covers any angle. A 60 by 80 box at scale 1 turns within 50 pixels of
        // its centre, so rx and ry become 51 with the spare pixel.
        const float turn = item.rotation != 0 ? std::hypot(w, h) / 2 : 0;
        const float cx = static_cast<float>(item.rect.x) + static_cast<float>(item.rect.w) / 2;
        const float cy = static_cast<float>(item.rect.y) + static_cast<float>(item.rect.h) / 2;
        const float rx = std::max(w / 2, turn) + 1;
        const float ry = std::max(h / 2, turn) + 1;
        // Rounding the corner down can shift the box by almost a pixel; the 1 added to each side
        // keeps the far edge covered.
        add({static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
             static_cast<int>(std::ceil(2 * rx)) + 1, static_cast<int>(std::ceil(2 * ry)) + 1});
    }
    if (!item.text.empty()) {
        add(textBound(item.rect, item.px, item.text));
    }
    SDL_Rect clipped{};
    // An item that draws nothing, or lies outside its clip, gives an empty rectangle.
    return SDL_IntersectRect(&bound, &item.clip, &clipped) == SDL_TRUE ? clipped : SDL_Rect{};
}

bool drawsExactlyWhenClipped(const PaintItem& item) {
    return item.sprite.kind == SpriteKind::None || item.sprite.kind == SpriteKind::Felt ||
           item.color.a == 0 || (item.scale == 1 && item.rotation == 0);
}

}  // namespace stage::sdl
