// Every form of the module as the Qt front end lays it out, offscreen: no caption, pick list or column title is cut
// off, and a picture takes no more room than it draws. Each form leaves a screenshot to look at.

#include "host/forms/model/resources.h"
#include "host/forms/model/window.h"
#include "host/forms/qt/application.h"
#include "host/forms/qt/form_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int kSettle = 20;

HINSTANCE Module()
{
    static int anchor;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Registers the readable resources of one type, each under the number that starts its file's name.
std::vector<SHORT> RegisterFolder(const std::string& folder, WORD type)
{
    std::vector<SHORT> ids;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LH_RESOURCES) / folder))
    {
        const SHORT id = static_cast<SHORT>(std::stoi(entry.path().filename().string()));
        Forms::RegisterResourceText(Module(), type, static_cast<WORD>(id), Read(entry.path()));
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

/// What of the window's visible widgets can't show its text or picture in the room it was given.
std::vector<std::string> CutOff(QWidget& dialog)
{
    std::vector<std::string> faults;
    auto note = [&](QWidget* widget, const QString& what) {
        faults.push_back((widget->objectName() + " " + what).toStdString());
    };
    for (QWidget* widget : dialog.findChildren<QWidget*>())
    {
        if (!widget->isVisibleTo(&dialog))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && !button->text().isEmpty())
        {
            if (button->width() < button->sizeHint().width())
                note(widget, "\"" + button->text() + "\" is cut off");
        }
        else if (auto* box = qobject_cast<QComboBox*>(widget))
        {
            if (box->width() < box->sizeHint().width())
                note(widget, "is narrower than its items");
        }
        else if (auto* label = qobject_cast<QLabel*>(widget))
        {
            if (!label->pixmap().isNull() && label->width() > label->pixmap().width() + 2 * label->margin())
                note(widget, "stands in more room than its picture");
            else if (!label->wordWrap() && !label->text().isEmpty() && label->width() < label->sizeHint().width())
                note(widget, "\"" + label->text() + "\" is cut off");
        }
        else if (auto* view = qobject_cast<QTableView*>(widget);
                 view != nullptr && view->horizontalHeader()->isVisible())
        {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                if (view->columnWidth(column) < view->horizontalHeader()->sectionSizeHint(column))
                    note(widget, QString("cuts the title of column %1").arg(column + 1));
        }
    }
    return faults;
}

TEST(FormLayout, EveryFormShowsItsTextsAndPicturesWhole)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FormsQt::EnsureApplication();
    const std::vector<SHORT> forms = RegisterFolder("312-forms", Forms::ResourceType::Form);
    RegisterFolder("316-picklists", Forms::ResourceType::PickList);
    RegisterFolder("344-columns", 344);
    RegisterFolder("309-tablecolumns", 309);
    ASSERT_FALSE(forms.empty());
    const fs::path folder(LH_SCREENSHOTS);
    fs::create_directories(folder);
    for (SHORT id : forms)
    {
        const auto* layout = Forms::LoadForm(Module(), id);
        ASSERT_NE(layout, nullptr) << id;
        SHORT result = 0;
        Forms::Window window(Module(), *layout, nullptr, nullptr, nullptr, &result);
        FormsQt::FormDialog dialog(window);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << id;
        // The window settles its layout once shown.
        QTest::qWait(kSettle);
        for (const std::string& fault : CutOff(dialog))
            ADD_FAILURE() << "form " << id << ": " << fault;
        dialog.grab().save(QString::fromStdString((folder / ("form-" + std::to_string(id) + ".png")).string()));
        dialog.hide();
    }
}

} // namespace
