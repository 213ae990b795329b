// The mapping editor as a user works it, checked in the mappings that the company file keeps.

#include "../import/import_fixture.h"
#include "dialog_user.h"
#include "refused_mappings.h"

#include "include/host/settings/ini_files.h"
#include "src/import/dialogs/mapping_editor/import_mappings_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

// Opens the mapping editor to add and to edit mappings, with queued steps as its user, and
// compares the result with what the company file keeps. The editor works through the manager's own
// mapping manager, while the checks read with a fresh one, so they see stored data and not the
// editor's memory. Steps and answers must be queued before the editor is opened, because it
// returns only when its window has closed. An answer is taken by every message, notices as well as
// questions, so the answers have to follow the order of the messages.
constexpr SHORT kAddForm = 2100;
constexpr SHORT kEditForm = 2101;
constexpr SHORT kNameForm = 2102;
constexpr SHORT kImportExportForm = 2115;
// Ids are unique only within a form. 100 is a text box when adding and in the name form but a pick
// list when editing, and on the import and export form 101 to 105 are other objects, which its
// steps give as plain numbers.
constexpr SHORT kName = 100;
constexpr SHORT kType = 101;
constexpr SHORT kTable = 102;
constexpr SHORT kDelete = 103;
constexpr SHORT kSaveAs = 104;
constexpr SHORT kImportExport = 105;
constexpr SHORT kSave = 51;
// Cell 0 of a row holds the field's name and cell 1 the file's column mapped to it.
constexpr LONG kColumnCell = 1;

class MappingEditor : public ImportTest
{
protected:
    MappingEditor()
    {
        Forms::SetFrontEnd(&m_user);
        // The header's order gives the column indexes seen in the checks: Name 0, Phone 1, Vendor
        // 2, Item 3.
        m_file = m_folder.Write("shop.csv", "Name,Phone,Vendor,Item\nAcme,555-0100,Bolt,Nails\n");
        const Util::TString<char> name(m_file.c_str());
        EXPECT_TRUE(m_manager->SetFile(&name).Succeeded());
        // The columns are those of the file set just before, so the order of these two calls
        // matters.
        EXPECT_TRUE(m_manager->GetExternalFieldMgr(&m_columns).Succeeded());
    }
    // A step that was never taken means a window that did not open.
    ~MappingEditor() override { EXPECT_TRUE(m_user.AllStepsTaken()); }

    ImportMappingsForm Editor() const
    {
        return ImportMappingsForm(m_manager->GetMappingMgr(), &m_types, m_columns, Util::TString<char>(m_file.c_str()));
    }
    /// The mapping as the company file keeps it, read by a manager of its own.
    std::vector<std::string> Stored(std::uint32_t id) const
    {
        // A new manager holds nothing from the editor, so a change that was never written would
        // show up as missing.
        ImportMappingMgr fresh;
        ImportMapping* mapping = fresh.GetMapping(static_cast<std::int32_t>(id));
        if (mapping == nullptr)
            return {"<none>"};
        // The first line is like "Zeta type 1", and each field follows as its id, the column's
        // index from 0 and the column's name: "10=1 Phone" is field 10 from the second column.
        std::vector<std::string> fields{std::string(mapping->GetName()) + " type " +
                                        std::to_string(mapping->GetImportType())};
        // The mapping itself keeps the place in this walk, since the call for the next field takes
        // no argument.
        for (ImportMappingFld* field = mapping->GetFirstMappingFld(); field != nullptr;
             field = mapping->GetNextMappingFld())
            fields.push_back(std::to_string(field->GetFieldId()) + "=" +
                             std::to_string(field->GetExternalFieldIndex()) + " " + field->GetExternalFieldName());
        return fields;
    }
    static void MapColumn(Forms::Window& window, LONG row, const std::string& column)
    {
        EXPECT_TRUE(window.SetCell(At(window, kTable), row, kColumnCell, column)) << row;
    }

    DialogUser m_user;
    std::string m_file;
    // Mutable because Editor is const and yet passes a pointer to it that allows changes.
    mutable ImportTypeMgr m_types;
    ImportExternalFieldMgr* m_columns = nullptr;
};

TEST_F(MappingEditor, AddsTheMappingOnlyOnceItHasANameAndItsRequiredFields)
{
    m_user.On(kAddForm, [](Forms::Window& window) {
        EXPECT_EQ(At(window, kName).Text(), "Type in a name");
        // The prompt still standing in the box does not count as a name.
        Click(window, kSave);
        EXPECT_TRUE(window.SetText(At(window, kName), "Existing"));
        Click(window, kSave);
        Choose(window, kType, "Vendor Item");
        EXPECT_EQ(window.TableCell(At(window, kTable), 0, 0), "Vendor Name");
        EXPECT_TRUE(window.SetText(At(window, kName), "Shop customers"));
        Click(window, kSave);
        // Row 2 is neither of the required fields, so the next Save gives the same message again.
        MapColumn(window, 2, "Name");
        Click(window, kSave);
        // With the vendor mapped only the item is missing, and the message changes to the singular
        // "field".
        MapColumn(window, 0, "Vendor");
        Click(window, kSave);
        // Another type starts with every field unmapped.
        Choose(window, kType, "Customer");
        EXPECT_EQ(window.TableCell(At(window, kTable), 0, kColumnCell), "");
        Click(window, kSave);
        EXPECT_FALSE(window.IsClosed());
        // Rows count from 0 and field ids from 1: rows 0 and 9 are fields 1 and 10, stored below
        // as "1=0 Name" and "10=1 Phone".
        MapColumn(window, 0, "Name");
        MapColumn(window, 9, "Phone");
        Click(window, kSave);
    });
    // The step above runs only when the editor opens, so this mapping is there in time. It differs
    // from "Existing" in case alone and still counts as a duplicate.
    AddMapping(ImportTypes::kCustomer, {1}, "existing");
    Util::Status status;
    std::uint32_t id = 0;
    SHORT result = 0;
    ImportMappingsForm editor = Editor();
    editor.AddMapping(status, id, result, 0);

    EXPECT_TRUE(status.Succeeded()) << status.Text();
    EXPECT_EQ(result, kSave);
    // Six of the seven presses of Save are refused, each with one message and the window left
    // open.
    EXPECT_THAT(m_user.asked,
                ElementsAre("Please enter a mapping name.", "Duplicate mapping name, please enter another name.",
                            "Please map Vendor Name, Item Name fields in the import data column.",
                            "Please map Vendor Name, Item Name fields in the import data column.",
                            "Please map Item Name field in the import data column.",
                            "Please map Job or Customer Name field in the import data column."));
    EXPECT_THAT(Stored(id), ElementsAre("Shop customers type 1", "1=0 Name", "10=1 Phone"));
}

TEST_F(MappingEditor, EditOpensWithNoMappingChosenWhenItIsGivenNone)
{
    const std::int32_t first = AddMapping(ImportTypes::kCustomer, {1, 10}, "Zeta");
    AddMapping(ImportTypes::kVendor, {1}, "alpha");
    // Phone from the eighth column, which the data file doesn't have.
    AddMapping(ImportTypes::kCustomer, {1, 0, 0, 0, 0, 0, 0, 10}, "Far");
    // In order: the notice that no mapping is selected, the declined warning for "Zeta", and the
    // accepted warnings for "Far" and then for "Zeta".
    m_user.answers = {1, 0, 1, 1};
    m_user.On(kEditForm, [](Forms::Window& window) {
        EXPECT_EQ(At(window, kName).Number(), 0);
        // The names are sorted without regard to case, after the entry that stands for no choice.
        EXPECT_THAT(Items(window, kName), ElementsAre("< Select a mapping >", "alpha", "Far", "Zeta"));
        EXPECT_EQ(window.TableRowCount(At(window, kTable)), 0);
        Click(window, kSave);
        // Made for another data file: declining the warning leaves nothing chosen; going on loads the mapping.
        Choose(window, kName, "Zeta");
        EXPECT_EQ(At(window, kName).Number(), 0);
        Choose(window, kName, "Far");
        // "Far" takes the phone from column index 7, but the file ends at index 3, so the cell
        // stays empty.
        EXPECT_EQ(window.TableCell(At(window, kTable), 9, kColumnCell), "");
        Choose(window, kName, "Zeta");
        EXPECT_EQ(At(window, kType).Number(), ImportTypes::kCustomer);
        EXPECT_EQ(window.TableCell(At(window, kTable), 9, kColumnCell), "Phone");
        // An empty text removes the field from the mapping, and Phone is therefore absent from the
        // stored result.
        MapColumn(window, 9, "");
        MapColumn(window, 3, "Vendor");
        EXPECT_TRUE(Click(window, kSave));
    });
    Util::Status status;
    std::uint32_t saved = 0;
    SHORT result = 0;
    ImportMappingsForm editor = Editor();
    editor.EditMapping(status, 0, ImportMappingsForm::kDefaultMappingLimit, saved, result);

    EXPECT_TRUE(status.Succeeded()) << status.Text();
    EXPECT_EQ(saved, static_cast<std::uint32_t>(first));
    EXPECT_EQ(m_user.asked.front(), "Please select a mapping name.");
    EXPECT_THAT(Stored(saved), ElementsAre("Zeta type 1", "1=0 Name", "4=2 Vendor"));
}

TEST_F(MappingEditor, DeleteAsksFirstAndSaveAsCopiesUnderANewNameWithinTheLimit)
{
    const std::int32_t kept = AddMapping(ImportTypes::kCustomer, {1, 10}, "Customers");
    const std::int32_t doomed = AddMapping(ImportTypes::kVendor, {1}, "Vendors");
    // Each mapping was made for another file: go on past that warning; then decline, and confirm, the deletion.
    m_user.answers = {1, 0, 1, 1};
    m_user.On(kEditForm, [](Forms::Window& window) {
        Choose(window, kName, "Vendors");
        EXPECT_TRUE(Click(window, kDelete));
        // The deletion was declined, so both mappings are still listed.
        EXPECT_THAT(Items(window, kName), ElementsAre("< Select a mapping >", "Customers", "Vendors"));
        EXPECT_TRUE(Click(window, kDelete));
        EXPECT_THAT(Items(window, kName), ElementsAre("< Select a mapping >", "Customers"));
        EXPECT_EQ(At(window, kName).Number(), 0);
        EXPECT_FALSE(At(window, kSave).Enabled());
        Choose(window, kName, "Customers");
        // One mapping left and a limit of one: no room for a copy.
        EXPECT_TRUE(Click(window, kSaveAs));
        EXPECT_FALSE(window.IsClosed());
        // The refused copy leaves the window open, and RunModal reports a window that its step did
        // not close.
        window.Close();
    });
    Util::Status status;
    std::uint32_t saved = 0;
    SHORT result = 0;
    // The fourth argument is the limit on mappings. The temporary editor lives until the end of
    // this statement, which covers the whole modal run.
    Editor().EditMapping(status, static_cast<std::uint32_t>(kept), 1, saved, result);
    EXPECT_THAT(Stored(static_cast<std::uint32_t>(doomed)), ElementsAre("<none>"));
    EXPECT_THAT(m_user.asked, ::testing::Contains("Are you sure you want to delete this mapping?"));
    EXPECT_EQ(m_user.asked.back(), "You can not perform the Save As action because you have reached the maximum "
                                   "allowed number of mappings, which is 1.");

    m_user.On(kEditForm, [](Forms::Window& window) {
        EXPECT_EQ(At(window, kName).Number(), 1);
        Click(window, kSaveAs);
    });
    // The name form opens from within the edit form's step, so its own step must be queued before
    // the editor starts. The first name is taken and leaves the form open for a second try.
    m_user.On(kNameForm, [](Forms::Window& window) {
        EXPECT_TRUE(window.SetText(At(window, kName), "Customers"));
        Click(window, kSave);
        EXPECT_TRUE(window.SetText(At(window, kName), "Customers, copy"));
        EXPECT_TRUE(Click(window, kSave));
    });
    Editor().EditMapping(status, static_cast<std::uint32_t>(kept), ImportMappingsForm::kDefaultMappingLimit, saved,
                         result);
    EXPECT_EQ(result, kSaveAs);
    EXPECT_TRUE(status.Succeeded()) << status.Text();
    EXPECT_EQ(m_user.asked.back(), "Duplicate mapping name, please enter another name.");
    EXPECT_THAT(Stored(saved), ElementsAre("Customers, copy type 1", "1=0 Name", "10=1 Phone"));
    // The original keeps the empty column names it was added with, while the copy has taken the
    // names from the data file.
    EXPECT_THAT(Stored(static_cast<std::uint32_t>(kept)), ElementsAre("Customers type 1", "1=0 ", "10=1 "));
}

TEST_F(MappingEditor, AMappingThatTheCompanyFileKeepsStaysAndTheUserIsTold)
{
    const std::int32_t kept = AddMapping(ImportTypes::kVendor, {1}, "Vendors");
    // Refusing writes any earlier would also have stopped the mapping above from being stored.
    RefuseMappingWrites(m_company->File());
    // Go on past the warning that the mapping was made for another file, then confirm the deletion.
    m_user.answers = {1, 1};
    m_user.On(kEditForm, [](Forms::Window& window) {
        Choose(window, kName, "Vendors");
        EXPECT_TRUE(Click(window, kDelete));
        EXPECT_THAT(Items(window, kName), ElementsAre("< Select a mapping >", "Vendors"));
        // After the failed deletion the mapping is still chosen, not just listed.
        EXPECT_NE(At(window, kName).Number(), 0);
        window.Close();
    });
    Util::Status status;
    std::uint32_t saved = 0;
    SHORT result = 0;
    Editor().EditMapping(status, 0, ImportMappingsForm::kDefaultMappingLimit, saved, result);
    EXPECT_THAT(m_user.asked.back(), HasSubstr("The mapping could not be deleted. disk full"));
    EXPECT_THAT(Stored(static_cast<std::uint32_t>(kept)), ElementsAre("Vendors type 2", "1=0 "));
}

TEST_F(MappingEditor, MappingsTravelThroughAMappingFileUnlessTheHostHidesTheButton)
{
    AddMapping(ImportTypes::kCustomer, {1, 10}, "Customers");
    AddMapping(ImportTypes::kVendor, {1}, "Vendors");
    const std::string carried = m_folder / "shop.map";
    m_user.On(kAddForm, [&](Forms::Window& window) {
        EXPECT_TRUE(Click(window, kImportExport));
        window.Close();
    });
    // This form opens while the step for the add form is waiting in its click, so both steps are
    // queued first.
    m_user.On(kImportExportForm, [&](Forms::Window& window) {
        // The box for the export path is disabled until the export option, 101, is clicked.
        EXPECT_FALSE(At(window, 105).Enabled());
        EXPECT_TRUE(Click(window, 101));
        EXPECT_TRUE(window.SetText(At(window, 105), carried));
        // Until the user picks one, the export takes all mappings.
        EXPECT_EQ(At(window, 107).Number(), 0);
        Choose(window, 107, "< Export all mappings >");
        EXPECT_TRUE(Click(window, kSave));
    });
    Util::Status status;
    std::uint32_t id = 0;
    SHORT result = 0;
    Editor().AddMapping(status, id, result, 0);
    // The import below reads this file, so the test ends here if the export wrote none.
    ASSERT_TRUE(std::filesystem::exists(carried));

    // Into a company that has lost one of them: the other is in use and stays as it is.
    ImportMappingMgr* mappings = m_manager->GetMappingMgr();
    // Id 2 is "Vendors", the second mapping added.
    EXPECT_TRUE(mappings->DeleteMapping(2).Succeeded());
    m_user.On(kEditForm, [&](Forms::Window& window) {
        EXPECT_TRUE(Click(window, kImportExport));
        // The edit form lists the imported mapping as soon as the inner form has closed, without
        // being opened again.
        EXPECT_THAT(Items(window, kName), ElementsAre("< Select a mapping >", "Customers", "Vendors"));
        window.Close();
    });
    m_user.On(kImportExportForm, [&](Forms::Window& window) {
        EXPECT_TRUE(window.SetText(At(window, 102), carried));
        // The names come from the mapping file, so its path has to be entered first.
        EXPECT_THAT(Items(window, 104), ElementsAre("< Import all mappings >", "Customers", "Vendors"));
        Choose(window, 104, "< Import all mappings >");
        EXPECT_TRUE(Click(window, kSave));
    });
    Editor().EditMapping(status, 0, ImportMappingsForm::kDefaultMappingLimit, id, result);
    // This is the only message of the whole exchange; neither the export nor the import of
    // "Vendors" raised one.
    EXPECT_THAT(m_user.asked, ElementsAre("Mapping Customers and others already exist and will not be imported."));
    EXPECT_THAT(Stored(2), ElementsAre("Vendors type 2", "1=0 "));

    // Outside the newer user interface the button shows only when the debug ini file asks for it.
    _UtilWritePrivateProfileString("USERINTERFACE", "NEWUI", "0", GetLHDataIniFileName());
    for (const char* debugKey : {"0", "1"})
    {
        // Both ini values are written before the editor is created, so the form opens under the
        // setting being tried.
        _UtilWritePrivateProfileString("DEBUGGING", "IMPORTEXPORTMAPPINGS", debugKey, GetLHDebugIniFileName());
        // Capturing the loop variable by reference works because the step is queued and taken
        // within the same turn.
        m_user.On(kAddForm, [&](Forms::Window& window) {
            EXPECT_EQ(At(window, kImportExport).Visible(), *debugKey == '1') << debugKey;
            window.Close();
        });
        Editor().AddMapping(status, id, result, 0);
    }
}

} // namespace
