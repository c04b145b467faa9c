#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "stage/stage.h"

// What two stages show, object by object, for tests that bring one screen to a moment twice
// (a resize replayed, a kept game brought back) and must find it the same.
struct Look {
    stage::Vec2 position;
    stage::Vec2 size;
    std::string text;
    bool active;
    bool operator==(const Look&) const = default;
};

// Every object of the screen by creation number: where it stands and what it shows.
inline std::map<std::uint64_t, Look> looks(const stage::Stage& s) {
    std::map<std::uint64_t, Look> all;
    auto visit = [&](auto& self, const stage::StageObject& o) -> void {
        all[o.serial()] = {o.position(), o.size, o.text, o.active};
        for (const stage::StageObject* child : o.children()) {
            self(self, *child);
        }
    };
    visit(visit, s.root());
    return all;
}

// The first object that stands or shows otherwise, or nothing when none does.
inline std::string firstDifference(const stage::Stage& a, const stage::Stage& b) {
    const auto la = looks(a);
    const auto lb = looks(b);
    if (la.size() != lb.size()) {
        return std::to_string(la.size()) + " objects against " + std::to_string(lb.size());
    }
    for (const auto& [serial, look] : la) {
        const Look& other = lb.at(serial);
        if (!(look == other)) {
            return "object " + std::to_string(serial) + " '" + look.text + "' at " +
                   std::to_string(look.position.x) + "," + std::to_string(look.position.y) +
                   " against '" + other.text + "' at " + std::to_string(other.position.x) + "," +
                   std::to_string(other.position.y);
        }
    }
    return {};
}
