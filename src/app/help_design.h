#pragma once

#include "rules/variant.h"

namespace stage {
class Stage;
}
class HelpBehaviourScript;

// Builds the help screen: the rules in a scrolling view "scrollBG", the table's own rules last,
// a back button and a button that opens the help document in the browser.
void buildHelpScreen(stage::Stage& stage, HelpBehaviourScript& help,
                     const rules::Variant& tableRules);
