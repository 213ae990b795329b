/*
 * Installs one front end for the whole process: an answers file wins even where a display exists,
 * and null clears the choice.
 */
#include "host/forms/qt/front_end_choice.h"

#include "host/forms/qt/qt_front_end.h"
#include "host/forms/unattended/unattended_front_end.h"

namespace Forms
{

void ChooseFrontEnd(const std::string& answersFile)
{
    if (!answersFile.empty())
        Unattended::Install(Unattended::Answers::Load(answersFile));
    else if (FormsQt::HasDisplay())
        FormsQt::Install();
    else
        SetFrontEnd(nullptr);
}

} // namespace Forms
