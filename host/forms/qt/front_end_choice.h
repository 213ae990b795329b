#pragma once

// Which front end answers the windows of a run: a script when the command was given one, the desktop when there is a
// display, and otherwise none, so that a command that needs a window says so and ends with status 1.

#include <string>

namespace Forms
{

/// `answersFile` empty: no script. A script that can't be read throws Unattended::AnswersError.
void ChooseFrontEnd(const std::string& answersFile);

} // namespace Forms
