#include "stage/sdl/web/accessible_layer.h"

#include <emscripten.h>

#include <utility>

namespace stage::sdl::browser {
namespace {
std::function<void()> layerAsked;
std::function<void(std::size_t)> buttonChosen;
}  // namespace
}  // namespace stage::sdl::browser

// Called from the layer's JavaScript, so by these plain names.
extern "C" {

EMSCRIPTEN_KEEPALIVE void partners_reader_asked() {
    using namespace stage::sdl::browser;
    if (layerAsked) {
        std::exchange(layerAsked, nullptr)();
    }
}

EMSCRIPTEN_KEEPALIVE void partners_reader_chose(int index) {
    using namespace stage::sdl::browser;
    if (buttonChosen && index >= 0) {
        buttonChosen(static_cast<std::size_t>(index));
    }
}
}

namespace stage::sdl::browser {

void offerAccessibleLayer(std::function<void()> asked, std::function<void(std::size_t)> chosen) {
    layerAsked = std::move(asked);
    buttonChosen = std::move(chosen);
    EM_ASM({
        const link = document.getElementById('reader-start');
        if (!link) {
            return;
        }
        // Keys and presses on the layer are its own: the canvas's handlers (SDL's, on the
        // window) must not take an Enter on a button for the game's own Enter as well.
        const keepOwn = function(element) {
            for (const type of['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'touchstart',
                               'touchend', 'pointerdown', 'pointerup']) {
                element.addEventListener(
                    type, function(event) { event.stopPropagation(); });
            }
        };
        keepOwn(link);
        const build = function() {
            if (Module.readerLayer) {
                return;
            }
            const layer = document.createElement('div');
            layer.id = 'reader-layer';
            const controls = document.createElement('div');
            controls.id = 'reader-controls';
            const text = document.createElement('div');
            text.id = 'reader-text';
            const live = document.createElement('div');
            live.id = 'reader-live';
            live.setAttribute('aria-live', 'polite');
            layer.append(controls, text, live);
            link.after(layer);
            keepOwn(layer);
            // One by one: a comma outside brackets would end the macro's argument.
            Module.readerLayer = {};
            Module.readerLayer.controls = controls;
            Module.readerLayer.text = text;
            Module.readerLayer.live = live;
            Module['_partners_reader_asked']();
            // Its buttons now, not at the next frame: the reader finds them at once.
            Module['_partners_wake']();
            Module['_partners_step_now']();
        };
        link.addEventListener('focus', build);
        link.addEventListener(
            'click', function(event) {
                event.preventDefault();
                build();
                const first = Module.readerLayer.controls.firstElementChild;
                if (first) {
                    first.focus();
                }
            });
        if (document.activeElement == link) {
            build();
        }
    });
}

void showAccessibleButtons(const std::vector<AccessibleButton>& buttons) {
    std::string names;
    for (const AccessibleButton& b : buttons) {
        names += b.name;
        names += '\n';
    }
    EM_ASM(
        {
            const layer = Module.readerLayer;
            if (!layer) {
                return;
            }
            const box = layer.controls;
            const names = UTF8ToString($0).split('\n');
            names.pop();
            const focused = Array.prototype.indexOf.call(box.children, document.activeElement);
            while (box.children.length > names.length) {
                box.lastElementChild.remove();
            }
            names.forEach(function(name, i) {
                let button = box.children[i];
                if (!button) {
                    button = document.createElement('button');
                    button.type = 'button';
                    button.addEventListener(
                        'click', function() {
                            const at = Array.prototype.indexOf.call(box.children, button);
                            Module['_partners_reader_chose'](at);
                            Module['_partners_wake']();
                            Module['_partners_step_now']();
                        });
                    box.append(button);
                }
                if (button.textContent != name) {
                    button.textContent = name;
                }
            });
            // The pressed button went with what it chose: the focus goes to the one now in its
            // place rather than back to the page's start.
            if (focused >= 0 && !box.contains(document.activeElement) && box.children.length) {
                box.children[Math.min(focused, box.children.length - 1)].focus();
            }
        },
        names.c_str());
}

void showAccessibleText(const std::vector<AccessibleParagraph>& paragraphs) {
    // Each paragraph on a line of its own, a heading's marked by its first character: the
    // texts hold no line break of their own.
    std::string lines;
    for (const AccessibleParagraph& p : paragraphs) {
        lines += p.heading ? 'h' : 'p';
        lines += p.text;
        lines += '\n';
    }
    EM_ASM(
        {
            const layer = Module.readerLayer;
            if (!layer) {
                return;
            }
            const lines = UTF8ToString($0).split('\n');
            lines.pop();
            layer.text.replaceChildren();
            lines.forEach(function(line) {
                const element = document.createElement(line[0] == 'h' ? 'h2' : 'p');
                element.textContent = line.slice(1);
                layer.text.append(element);
            });
        },
        lines.c_str());
}

void announce(const std::string& line) {
    EM_ASM(
        {
            const layer = Module.readerLayer;
            if (!layer) {
                return;
            }
            const said = document.createElement('p');
            said.textContent = UTF8ToString($0);
            layer.live.append(said);
            // The region keeps the last lines only, for whoever reads it back.
            while (layer.live.children.length > 40) {
                layer.live.firstElementChild.remove();
            }
        },
        line.c_str());
}

}  // namespace stage::sdl::browser
