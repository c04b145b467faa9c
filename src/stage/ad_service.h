#pragma once

#include <functional>
#include <string>

namespace stage {

// How a rewarded video ended.
enum class ShowResult { Failed, Skipped, Finished };

// A video advertisement service. A placement is named; "" is the service's default placement.
// Results are delivered on the frame loop's thread.
class AdService {
  public:
    virtual ~AdService() = default;
    virtual bool IsReady(const std::string& placement) = 0;
    // Shows the placement; `onResult`, when given, hears how it ended.
    virtual void Show(const std::string& placement,
                      std::function<void(ShowResult)> onResult = {}) = 0;
};

}  // namespace stage
