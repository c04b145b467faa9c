#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage_object.h"
#include "stage/tag_index.h"

namespace {

using stage::ObjectKind;
using stage::StageObject;
using stage::TagIndex;

// Objects whose tags outlive the index's views of them.
struct Objects {
    std::vector<std::unique_ptr<StageObject>> all;
    StageObject& make(const std::string& tag) {
        all.push_back(std::make_unique<StageObject>(ObjectKind::Empty, tag));
        return *all.back();
    }
};

TEST(TagIndex, FindsWhatWasInsertedThroughGrowthAndRefusesATakenTag) {
    Objects objects;
    TagIndex index;
    EXPECT_EQ(index.find("card0"), nullptr);  // empty: nothing to find
    for (int i = 0; i < 300; ++i) {
        StageObject& o = objects.make("card" + std::to_string(i));
        ASSERT_TRUE(index.insert(o.tag(), o));
    }
    StageObject& again = objects.make("card7");
    EXPECT_FALSE(index.insert(again.tag(), again));
    EXPECT_EQ(index.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        const std::string tag = "card" + std::to_string(i);
        ASSERT_NE(index.find(tag), nullptr) << tag;
        EXPECT_EQ(index.find(tag)->tag(), tag);
    }
    EXPECT_EQ(index.find("card300"), nullptr);
    EXPECT_EQ(index.find("card"), nullptr);
}

// Erasing shifts the tags that probed past the hole back; every other tag must stay found,
// whatever the order of erasing and inserting again. A map is the reference.
TEST(TagIndex, EraseLeavesEveryOtherTagFoundInAnyOrder) {
    struct Case {
        const char* what;
        int count;  // tags "t0".."t<count-1>"
        int step;   // erased in the order 0, step, 2 step, ... (mod count)
    };
    const Case cases[] = {
        {"every one, in order", 40, 1},
        {"every one, scattered", 40, 7},
        {"a full table, scattered", 200, 13},
        {"the last first", 24, 23},
    };
    for (const Case& c : cases) {
        Objects objects;
        TagIndex index;
        std::map<std::string, StageObject*> reference;
        for (int i = 0; i < c.count; ++i) {
            StageObject& o = objects.make("t" + std::to_string(i));
            index.insert(o.tag(), o);
            reference[o.tag()] = &o;
        }
        for (int k = 0; k < c.count; ++k) {
            const std::string tag = "t" + std::to_string((k * c.step) % c.count);
            index.erase(tag);
            reference.erase(tag);
            index.erase(tag);  // erasing what is gone changes nothing
            if (k % 3 == 0) {  // now and then a new tag comes, as objects are made and go
                StageObject& o = objects.make("n" + std::to_string(k));
                index.insert(o.tag(), o);
                reference[o.tag()] = &o;
            }
            ASSERT_EQ(index.size(), reference.size()) << c.what;
            for (const auto& [name, object] : reference) {
                ASSERT_EQ(index.find(name), object) << c.what << ": " << name;
            }
            ASSERT_EQ(index.find(tag), nullptr) << c.what << ": " << tag;
        }
    }
}

}  // namespace
