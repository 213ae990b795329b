/*
 * Registers a two-pane wizard as text resources and runs it over the caller's Wizard object. Run
 * binds the controls to that object's data block by address, so the answers land there directly.
 * While it runs, the callbacks log each pane shown, hold the user on the first pane until a choice
 * is made, and offer an extra button on the last.
 */
#pragma once

// A wizard of two panes, as the letters' wizard is built: a data block bound by address, a refused Next, Back, an
// extra button on the last pane, and Finish.

#include "include/host/forms/wizard.h"
#include "sample_dialog.h"

#include <vector>

namespace SampleWizard
{

struct Data
{
    SHORT choice;
    Util::TString<char> name;
};

class Wizard final : public CWizardIF
{
public:
    std::vector<SHORT> shown;
    bool usedExtra = false;
    Data data{};

    void OnPaneInit(FormMgrTag*, SHORT pane) override { shown.push_back(pane); }
    BYTE OnNext(SHORT pane, SHORT*) override
    {
        // The radio values start at 1, so the 0 that data begins with means that neither was
        // picked; answering 0 keeps pane 9501 open.
        if (pane == 9501 && data.choice == 0)
        {
            LHWarnMsgO(0, {}, "Pick one.", false);
            return 0;
        }
        return 1;
    }
    bool GetExtraButtonText(SHORT pane, Util::TString<char>* text, LONG*) override
    {
        if (pane != 9502)
            return false;
        *text = "&Use It";
        return true;
    }
    // Assigns, not compares: the press is recorded and the answer is true.
    bool OnUseNewTemplate(SHORT) override { return usedExtra = true; }
};

inline void RegisterResources()
{
    using namespace Forms;
    RegisterResourceText(Sample::Module(), ResourceType::Wizard, 9500, "wizard 9500 \"Sample Wizard\" first=9501");
    RegisterResourceText(Sample::Module(), ResourceType::Form, 9501, R"(pane 9501 "Choose"
next 9502
text "Which one?"
radio 1 "&First" value=1
radio 2 "&Second" value=2
)");
    RegisterResourceText(Sample::Module(), ResourceType::Form, 9502, R"(pane 9502 "Name It"
previous 9501
label "&Name:"
edit 3 max=40
)");
}

inline SHORT Run(Wizard& wizard)
{
    RegisterResources();
    Data& data = wizard.data;
    // Controls 1 and 2 share one address, so picking either overwrites choice with its own value,
    // 1 or 2.
    return ::Wizard(Sample::Module(), 9500, nullptr, &wizard, 1, FormBinding::Radio, FormBinding::ByAddress,
                    &data.choice, 2, 2, FormBinding::Radio, FormBinding::ByAddress, &data.choice, 2, 3,
                    FormBinding::TextAt, FormBinding::ByAddress, &data.name, 0);
}

} // namespace SampleWizard
