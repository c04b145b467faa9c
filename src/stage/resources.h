#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace stage {

class Stage;
class StageObject;

// A template builds a fresh copy of a prefabricated group of objects under a parent and
// returns the copy's root.
using Template = std::function<StageObject&(Stage&, StageObject& parent)>;

// The app's resources that screens load by name; filled once at start-up, kept for the run.
class Resources {
  public:
    void addTemplate(std::string name, Template t) { templates_[std::move(name)] = std::move(t); }
    const Template& loadTemplate(const std::string& name) const {
        auto it = templates_.find(name);
        if (it == templates_.end()) {
            throw std::logic_error("no template named '" + name + "' among the app's resources");
        }
        return it->second;
    }

  private:
    std::map<std::string, Template> templates_;
};

}  // namespace stage
