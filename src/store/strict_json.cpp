#include "store/strict_json.h"

#include <set>
#include <vector>

#include "stage/log_text.h"

namespace store {

std::string parseStrictJson(std::string_view bytes, nlohmann::json& document) {
    // The keys met so far in each object being read, innermost last.
    std::vector<std::set<std::string>> open;
    std::string twice;
    const auto note = [&open, &twice](int, nlohmann::json::parse_event_t event,
                                      nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == Event::key && !open.empty() && twice.empty() &&
                   !open.back().insert(parsed.get<std::string>()).second) {
            twice = parsed.get<std::string>();
        }
        return true;
    };
    try {
        document = nlohmann::json::parse(bytes.begin(), bytes.end(), note);
    } catch (const nlohmann::json::parse_error& e) {
        return "is damaged or cut short (not valid JSON at byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::out_of_range&) {
        return "is damaged (it holds a number too large to read)";
    } catch (const std::exception&) {
        return "is damaged (it cannot be read as JSON)";
    }
    if (!twice.empty()) {
        // What it names is the file's own text: kept short, and on one line.
        return "is not the game's (\"" + stage::logText(twice.substr(0, 40)) + "\" is given twice)";
    }
    return {};
}

}  // namespace store
