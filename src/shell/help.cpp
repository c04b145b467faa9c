#include "shell/help.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "stage/stage.h"

bool openableAddress(const std::string& address) {
    const auto colon = address.find("://");
    if (colon == std::string::npos) {
        return false;
    }
    std::string scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool knownScheme = scheme == "http" || scheme == "https" || scheme == "file";
    // Nothing after the scheme, or a control character, is no address to hand to a browser.
    const bool clean = std::none_of(address.begin(), address.end(),
                                    [](unsigned char c) { return std::iscntrl(c) != 0; });
    return knownScheme && clean && address.size() > colon + 3;
}

void HelpBehaviourScript::Start() {
    // Past the top end: the view clamps it and shows the beginning of the text.
    stage_.setScrollPosition(stage_.find("scrollBG"), 2.0f);
}

void HelpBehaviourScript::triggerButton() {
    stage_.requestScreen("Menu");
}

void HelpBehaviourScript::OpenURL() {
    if (!openableAddress(address_)) {
        stage_.log("help: not opening '" + address_ +
                   "': only http, https and file addresses are opened");
        return;
    }
    if (!stage_.openUrl(address_)) {
        stage_.logError("help: the browser could not be started for " + address_);
        showAddressToOpenByHand();
    }
}

void HelpBehaviourScript::showAddressToOpenByHand() {
    // The label does not wrap, so a long address is broken into lines here that fit its width
    // even in the widest glyphs an address has ('%', 'W', 'm'), never inside a character of
    // more than one byte.
    stage::StageObject& text = stage_.find("guideNoteText");
    const auto lineBytes = std::max<std::size_t>(
        8, static_cast<std::size_t>(text.size.x / (text.textStyle.px * 0.9f)));
    std::string lines;
    std::size_t start = 0;
    while (start < address_.size()) {
        std::size_t end = std::min(start + lineBytes, address_.size());
        // After a slash where one comes late enough, so that folder names stay whole.
        if (const std::size_t slash = address_.rfind('/', end - 1);
            end < address_.size() && slash != std::string::npos && slash > start + lineBytes / 2) {
            end = slash + 1;
        }
        while (end < address_.size() &&
               (static_cast<unsigned char>(address_[end]) & 0xC0) == 0x80) {
            ++end;
        }
        lines += '\n' + address_.substr(start, end - start);
        start = end;
    }
    text.text = "No browser could be opened.\nOpen this address by hand:" + lines;
    stage_.find("guideNote")
        .setPosition(
            {static_cast<float>(stage_.width()) / 2, static_cast<float>(stage_.height()) / 2});
}
