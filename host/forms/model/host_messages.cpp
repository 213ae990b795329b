#include "host/forms/model/host_messages.h"

#include <array>
#include <span>
#include <string>

namespace Forms
{

namespace
{

constexpr SHORT kGoOn = 1;
constexpr SHORT kDecline = 2;

struct HostText
{
    LONG number;
    const char* title;
    const char* text;
    const char* goOn;
    const char* decline; ///< null: the message has one button
};

constexpr std::array kOneTime{
    HostText{2121, "Formula Too Long", "", "OK", nullptr},
    HostText{2194, "Which Should I Choose?",
             "Create a new worksheet to start afresh. Update an existing worksheet to keep the formulas and formats "
             "you added to a report you exported before. Replace a worksheet to start it again from the report.",
             "OK", nullptr},
    HostText{2199, "Update the Worksheet",
             "The worksheet gets the report's new figures. The formulas and formats you added stay. Go on?", "Update",
             "Cancel"},
    HostText{2200, "Replace the Worksheet",
             "Everything on the worksheet, also what you added, is replaced by the report. Go on?", "Replace",
             "Cancel"},
    HostText{2210, "Mapping for Another File",
             "The mapping you chose was made for another data file. Use it for this file?", "Use the Mapping",
             "Cancel"},
    HostText{2215, "Before You Add Data",
             "Adding data changes your company file, and it can't be undone. Make a backup first if you are unsure.",
             "Continue", "Cancel"},
    HostText{2219, "Other Users",
             "Other users are working in this company file. They may notice that it is slower while you import.",
             "Continue", "Cancel"},
    HostText{2237, "Missing Information",
             "Some of your letters lack information that their template asks for: they read "
             "**MISSING*INFORMATION** in its place. Fill it in there before you print, or enter it in Ledgerhawk "
             "and write the letters again.",
             "OK", nullptr},
    HostText{2579, "A Large Report", "This report is large. Sending it to Excel may take a few minutes.", "OK",
             nullptr},
};

constexpr std::array kActions{
    HostText{15094, "Error Log", "The error log can't be written. Go on importing without an error log?",
             "Go On Without a Log", "Stop the Import"},
    HostText{15095, "Permission Needed", "", "Skip This Record", "Stop the Import"},
    HostText{15096, "Discard the Preview", "This change discards the preview and the corrections you made in it.",
             "Discard the Preview", "Keep It"},
    HostText{15097, "Import Finished", "", "Yes", "No"},
    HostText{15100, "No Column Headers",
             "The first row of the file holds no text, though the file is set to have header rows. Go on?", "Go On",
             "Cancel"},
};

} // namespace

MessageRequest HostMessage(MessageKind kind, LONG number)
{
    MessageRequest message;
    message.kind = kind;
    message.number = number;
    const HostText* found = nullptr;
    for (const HostText& text :
         kind == MessageKind::OneTime ? std::span<const HostText>(kOneTime) : std::span<const HostText>(kActions))
        if (text.number == number)
            found = &text;
    if (found == nullptr)
    {
        message.title = "Ledgerhawk";
        message.text = "Message " + std::to_string(number);
        message.buttons = {{"OK", kGoOn}, {"Cancel", kDecline}};
        return message;
    }
    message.title = found->title;
    message.text = found->text;
    message.buttons.push_back({found->goOn, kGoOn});
    if (found->decline != nullptr)
        message.buttons.push_back({found->decline, kDecline});
    return message;
}

} // namespace Forms
