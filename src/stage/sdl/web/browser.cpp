#include "stage/sdl/web/browser.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <utility>

namespace stage::sdl::browser {

namespace {

std::function<void()> dataLoaded;
std::function<bool()> frameStep;
std::function<std::string()> describePage;
std::function<bool()> takeBack;
std::function<bool()> keepAwake;
std::string lastDescription;

bool stepping = false;

void runFrameStep() {
    if (!frameStep || stepping) {
        return;
    }
    stepping = true;
    const bool more = frameStep();
    stepping = false;
    if (!more) {
        frameStep = nullptr;
        emscripten_cancel_main_loop();
    }
}

}  // namespace

}  // namespace stage::sdl::browser

// Called from the page's JavaScript, so by these plain names.
extern "C" {

EMSCRIPTEN_KEEPALIVE void partners_data_loaded() {
    using namespace stage::sdl::browser;
    if (dataLoaded) {
        std::exchange(dataLoaded, nullptr)();
    }
}

EMSCRIPTEN_KEEPALIVE const char* partners_state() {
    using namespace stage::sdl::browser;
    lastDescription = describePage ? describePage() : std::string("null");
    return lastDescription.c_str();
}

// A frame step inside the handler of the input that asked for it, outside the page's frames:
// what the step does is then done within the user's gesture (see url_opener_browser.cpp), and
// its picture comes without waiting for the next frame.
EMSCRIPTEN_KEEPALIVE void partners_step_now() {
    stage::sdl::browser::runFrameStep();
}

EMSCRIPTEN_KEEPALIVE void partners_wake() {
    emscripten_resume_main_loop();
}

EMSCRIPTEN_KEEPALIVE int partners_back() {
    using namespace stage::sdl::browser;
    if (!takeBack || !takeBack()) {
        return 0;
    }
    // No input event woke a sleeping game: the step that shows the new screen must still come.
    emscripten_resume_main_loop();
    return 1;
}
}

namespace stage::sdl::browser {

std::pair<int, int> canvasSize() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

std::string besidePage(const std::string& relative) {
    // Far longer than any address the game makes; a longer one is cut, never overrun.
    std::array<char, 4096> absolute{};
    EM_ASM({ stringToUTF8(new URL(UTF8ToString($0), location.href).href, $1, $2); },
           relative.c_str(), absolute.data(), absolute.size());
    return absolute.data();
}

std::string pageParameter(const std::string& name) {
    std::array<char, 256> value{};
    EM_ASM(
        { stringToUTF8(new URLSearchParams(location.search).get(UTF8ToString($0)) || "", $1, $2); },
        name.c_str(), value.data(), value.size());
    return value.data();
}

void loadDataFolder(std::function<void()> then) {
    // Emscripten's C library starts with a umask that takes every permission away, so that a
    // file the game makes with the usual 0666 would come out unreadable, to the game as well:
    // the usual desktop mask instead.
    ::umask(022);
    dataLoaded = std::move(then);
    // One page of the game writes the folder at a time: the first holds the browser's lock on
    // it for as long as it is open, and hears on the channel of any other that opens; a page
    // that does not get the lock reads the folder but keeps nothing (the data folder says so).
    EM_ASM({
        const load = function() {
            FS.mkdir('/data');
            FS.mount(IDBFS, {}, '/data');
            FS.syncfs(
                true, function(error) {
                    if (error) {
                        console.error('partners: the saved files could not be read: ' + error);
                    }
                    Module['_partners_data_loaded']();
                });
        };
        const channel =
            typeof BroadcastChannel == 'function' ? new BroadcastChannel('partners-data') : null;
        if (!navigator.locks) {
            load();
            return;
        }
        navigator.locks
            .request(
                'partners-data', {ifAvailable : true},
                function(lock) {
                    Module.dataHeldElsewhere = lock == null;
                    if (lock == null) {
                        if (channel) {
                            channel.postMessage('opened');
                        }
                        load();
                        return;
                    }
                    if (channel) {
                        channel.onmessage = function() {
                            console.warn('partners: the game was opened in another tab too; ' +
                                         'that one will not keep its games');
                        };
                    }
                    load();
                    // Held until the page goes.
                    return new Promise(function(){});
                })
            .catch(function(error) {
                console.error('partners: the data folder could not be locked: ' + error);
                Module.dataHeldElsewhere = true;
                load();
            });
    });
}

void runFrames(std::function<bool()> step) {
    frameStep = std::move(step);
    // 0 frames a second: at the page's own frame rate, through requestAnimationFrame. No
    // simulated infinite loop: main returns and the page keeps the program.
    emscripten_set_main_loop(runFrameStep, 0, 0);
    // After SDL's own handlers, which queue the input for the step, so that the step answers
    // the input at once rather than at the next frame: a card takes a touch at its start, a
    // button at its end (stage::FingerPress), the mouse's the same. A browser counts only a
    // touch's end as a gesture that may open a tab.
    EM_ASM({
        const openPending = function() {
            const pending = Module.partnersPendingAddress;
            Module.partnersPendingAddress = null;
            if (pending && performance.now() - Module.partnersPendingAt < 1000) {
                window.open(pending, '_blank');
            }
        };
        const stepNow = function(event) {
            // Not yet at a touch's start: a tab opened there would be blocked, so what the
            // step asks to open waits for the touch's end.
            const gesture = event.type != 'touchstart';
            Module.partnersInInput = gesture;
            try {
                Module['_partners_step_now']();
            } finally {
                Module.partnersInInput = false;
            }
            if (gesture) {
                openPending();
            }
        };
        for (const type of['touchstart', 'touchend', 'mousedown', 'mouseup', 'keydown']) {
            window.addEventListener(type, stepNow);
        }
        for (const type of['keyup', 'pointerup', 'click']) {
            window.addEventListener(type, openPending);
        }
    });
}

void stayAwakeWhile(std::function<bool()> busy) {
    keepAwake = std::move(busy);
}

bool maySleep() {
    return !keepAwake || !keepAwake();
}

void answerPage(std::function<std::string()> describe, std::function<bool()> back) {
    describePage = std::move(describe);
    takeBack = std::move(back);
}

double pageMilliseconds() {
    return emscripten_get_now();
}

void firstFrameShown() {
    EM_ASM({
        if (Module['onFirstFrame']) {
            Module['onFirstFrame']();
        }
    });
}

void failed(const std::string& line) {
    EM_ASM(
        {
            if (Module['onFailure']) {
                Module['onFailure'](UTF8ToString($0));
            }
        },
        line.c_str());
}

}  // namespace stage::sdl::browser
