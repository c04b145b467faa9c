#include "stage/sdl/damage.h"

#include <cstddef>
#include <unordered_map>

namespace stage::sdl {

namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Grows the rectangles until no two overlap and none cuts through a picture that must be drawn
// whole. Each step makes a rectangle larger or their number smaller, so it ends.
void close(std::vector<SDL_Rect>& areas, const std::vector<PaintItem>& now) {
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (SDL_HasIntersection(&areas[i], &areas[j]) == SDL_TRUE) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    grew = true;
                } else {
                    ++j;
                }
            }
            for (const PaintItem& item : now) {
                if (drawsExactlyWhenClipped(item)) {
                    continue;
                }
                const SDL_Rect whole = reach(item);
                if (SDL_HasIntersection(&areas[i], &whole) == SDL_TRUE &&
                    !contains(areas[i], whole)) {
                    SDL_UnionRect(&areas[i], &whole, &areas[i]);
                    grew = true;
                }
            }
        }
    }
}

}  // namespace

std::vector<SDL_Rect> damagedAreas(const std::vector<PaintItem>& before,
                                   const std::vector<PaintItem>& now) {
    std::unordered_map<const StageObject*, std::size_t> where;
    for (std::size_t i = 0; i < before.size(); ++i) {
        where.emplace(before[i].object, i);
    }
    std::vector<bool> kept(before.size(), false);
    std::vector<SDL_Rect> areas;
    auto damage = [&areas](const PaintItem& item) {
        const SDL_Rect area = reach(item);
        if (area.w > 0 && area.h > 0) {
            areas.push_back(area);
        }
    };
    // Kept items form a common subsequence of both frames, so they overlap one another in the
    // same order in each.
    std::size_t next = 0;
    for (const PaintItem& item : now) {
        const auto found = where.find(item.object);
        if (found != where.end() && found->second >= next && before[found->second] == item) {
            kept[found->second] = true;
            next = found->second + 1;
        } else {
            damage(item);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) {
            damage(before[i]);
        }
    }
    close(areas, now);
    return areas;
}

}  // namespace stage::sdl
