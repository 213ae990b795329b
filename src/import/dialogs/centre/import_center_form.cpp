/*
 * Runs the window that brings customers, vendors or products in from Excel in three steps: pick a
 * type, name a file, see the results. Run opens the window and ImportCenterFormProc turns its
 * events into method calls; the template import reports back through the OnTemplateImport methods
 * while ImportData waits for it. The file name is shared by the edit field, the buttons and the
 * import, and each change of it is announced through m_site. m_busy marks the time Excel is in
 * use, m_importing the time rows are added; both hold the window open.
 */
#include "src/import/dialogs/centre/import_center_form.h"

#include "include/host/commands/execute.h"
#include "include/host/forms/file_dialogs.h"
#include "include/host/forms/messages.h"
#include "include/platform/windows/messages.h"
#include "src/frame/excelhelper/excel_mediator.h"
#include "src/frame/module_instance.h"
#include "src/import/dialogs/setup/import_setup_form.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>

namespace
{

// Objects of window 3000.
namespace Obj
{
constexpr SHORT kIntro = 101;
constexpr SHORT kAdvancedButton = 102;
constexpr SHORT kAdvancedDetail = 103;
constexpr SHORT kAdvancedTitle = 104;
constexpr SHORT kAdvancedPanel = 105;
// OnObjClick computes the data type from these three ids, so they must stay consecutive and in
// this order.
constexpr SHORT kCustomers = 106;
constexpr SHORT kVendors = 107;
constexpr SHORT kProducts = 108;
constexpr SHORT kStep1Picture = 109;
constexpr SHORT kStep2Picture = 110;
constexpr SHORT kStep3Picture = 111;
constexpr SHORT kFileField = 112;
constexpr SHORT kBrowse = 113;
constexpr SHORT kAddMyData = 114;
constexpr SHORT kStop = 115;
constexpr SHORT kProgress = 116;
constexpr SHORT kFileLabel = 117;
constexpr SHORT kEditSaved = 118;
constexpr SHORT kOpenErrorFile = 119;
constexpr SHORT kViewList = 120;
constexpr SHORT kStep2Title = 121;
constexpr SHORT kStep2Panel = 122;
constexpr SHORT kSuccessText = 123;
constexpr SHORT kErrorText = 124;
constexpr SHORT kStep3Title = 125;
constexpr SHORT kFindItNow = 126;
constexpr SHORT kStep1Title = 127;
constexpr SHORT kSuccessLabel = 128;
constexpr SHORT kErrorLabel = 129;
constexpr SHORT kFixNow = 130;
// Holds whichever hint ShowResults chooses: the one about the list or the one about the error
// file.
constexpr SHORT kSkipErrors = 131;
constexpr SHORT kSpreadsheetNote = 132;
constexpr SHORT kExpectLink = 133;
constexpr SHORT kCantFindLink = 134;
constexpr SHORT kFindDataLink = 135;
constexpr SHORT kFixErrorsLink = 136;
constexpr SHORT kErrorPicture = 137;
constexpr SHORT kStep1Frame = 138;
constexpr SHORT kStep2Frame = 139;
constexpr SHORT kStep3Frame = 140;
constexpr SHORT kAddingText = 143;
constexpr SHORT kCopiedEarlier = 144;
constexpr SHORT kCancel = 145;
constexpr SHORT kNotInExcelLink = 146;
constexpr SHORT kDontFixLink = 147;
constexpr SHORT kEmptyText = 148;
} // namespace Obj

constexpr SHORT kCentreTexts = 3100;
constexpr SHORT kIntroText = 1;
constexpr SHORT kAddedText = 2;
constexpr SHORT kErrorsText = 3;
constexpr SHORT kOpenErrorFileText = 4;
constexpr SHORT kViewListText = 5;
constexpr SHORT kViewListButton = 6;
constexpr SHORT kCloseText = 7;
constexpr SHORT kListNames = 2001;

// What Run returns when nothing has written to the result.
constexpr SHORT kPreset = 52;
constexpr SHORT kBeforeAddingNotice = 2215;
// The centre has no button for this type; Run sends it to the setup form.
constexpr std::uint16_t kAccounts = 4;
// Both the end position of the bar and the factor that turns a share of the rows into a position.
constexpr LONG kFullBar = 100;
constexpr SHORT kKeepWindow = 2;
constexpr SHORT kLetClose = 1;
constexpr SHORT kFocus = 2;

constexpr const char* kSelectTypeTopic = "HAP_DATA_IN_SELECT_DATA_TYPE";
constexpr const char* kAddOrBrowseTopic = "HAP_DATA_IN_ADD_OR_BROWSE";
constexpr const char* kResultsTopic = "HAP_DATA_IN_ADD_RESULTS";

constexpr std::array<SHORT, 7> kBoldObjects = {Obj::kStep1Title,    Obj::kStep2Title,   Obj::kStep3Title,
                                               Obj::kAdvancedTitle, Obj::kSuccessLabel, Obj::kErrorLabel,
                                               Obj::kFixNow};
constexpr std::array<SHORT, 4> kAdvancedLink = {Obj::kAdvancedPanel, Obj::kAdvancedDetail, Obj::kAdvancedTitle,
                                                Obj::kAdvancedButton};

// Answers 0 and 2 stop the caller; any other lets it go on.
bool Declined(SHORT answer)
{
    return answer == 0 || answer == 2;
}

} // namespace

ImportCenterForm::ImportCenterForm(std::uint16_t dataType, std::uint16_t showAdvancedImport)
    : ImportCenterForm(dataType, showAdvancedImport, MakeCentreTemplateImport())
{
}

ImportCenterForm::ImportCenterForm(std::uint16_t dataType, std::uint16_t showAdvancedImport,
                                   std::unique_ptr<CentreTemplateImport> templates)
    : m_templates(std::move(templates)), m_dataType(dataType), m_showAdvancedImport(showAdvancedImport),
      m_helpTopic(kSelectTypeTopic)
{
}

ImportCenterForm::~ImportCenterForm() = default;

// Returns the setup form's result for accounts, otherwise the value left in the local result. The
// binder and the result live on this stack frame and are handed over by address, so the method
// relies on FormWinCreate coming back only once the window is done with them.
LONG ImportCenterForm::Run()
{
    if (m_dataType == kAccounts)
        return RunImportSetupForm(kAccounts);
    SHORT result = kPreset;
    const COLORREF frame = GetThemeColor(0, 12);
    const COLORREF fill = GetThemeColor(0, 13);
    constexpr COLORREF kPanelFill = 0xF5F5F5;
    m_fileNameCallback =
        std::make_unique<CBFunctor0>(MakeFunctor<CBFunctor0>(*this, &ImportCenterForm::OnFileNameChanged));
    AdviseFileName(*m_fileNameCallback);
    using TextBinder = FOBinder<Util::TString<char>>;
    // Ties the edit field to m_fileName: typed text arrives through SetFileName, shown text comes
    // from GetFileName, and the validator returns 0 for every text.
    TextBinder binder(MakeFunctor<TextBinder::Setter>(*this, &ImportCenterForm::SetFileName),
                      MakeFunctor<TextBinder::Getter>(*this, &ImportCenterForm::GetFileName),
                      TextBinder::Validator(+[](const Util::TString<char>&) -> LONG { return 0; }),
                      MakeFunctor<TextBinder::Adviser>(*this, &ImportCenterForm::AdviseFileName),
                      MakeFunctor<TextBinder::Adviser>(*this, &ImportCenterForm::UnadviseFileName));
    constexpr LONG end = FormBinding::End;
    constexpr LONG border = FormBinding::Border;
    constexpr LONG fillColour = FormBinding::FillColour;
    constexpr LONG frameColour = FormBinding::FrameColour;
    // The settings of the bound objects in the order of the resource: the panels of steps 1 and 2, the file field
    // within step 2, and the panel of step 3.
    FormWinCreate(GetModuleInstance(), kFormId, &ImportCenterFormProc, this, 0, nullptr, 0, 0, this, 1, &result, border,
                  0L, fillColour, static_cast<LONG>(fill), frameColour, static_cast<LONG>(frame), end, fillColour,
                  static_cast<LONG>(fill), frameColour, static_cast<LONG>(kPanelFill), end, FormBinding::Edit,
                  FormBinding::ByBinder, static_cast<FOBinderVoidStar*>(&binder), fillColour, static_cast<LONG>(fill),
                  frameColour, static_cast<LONG>(kPanelFill), end, fillColour, static_cast<LONG>(fill), frameColour,
                  static_cast<LONG>(kPanelFill), end);
    // Withdrawn before it is destroyed, or a later announcement would call a dead functor.
    UnadviseFileName(*m_fileNameCallback);
    m_fileNameCallback.reset();
    return result;
}

// The window's events.

bool ImportCenterForm::OnCreate(FormWinTag* window)
{
    m_window = window;
    const HFONT bold = GetThemeFontBold();
    for (SHORT id : kBoldObjects)
        if (FormObjTag* object = FormWinGetObjHandle(window, id))
            object->Request(FormObjRequest::SetFont, reinterpret_cast<LONGLONG>(bold), 0);
    SetObjectText(Obj::kIntro, GetCenterText(kIntroText, "", ""));
    ShowSelectTypeStep(true);
    // ShowSelectTypeStep shows the advanced link when it is wanted but doesn't hide it otherwise.
    if (m_showAdvancedImport == 0)
        for (SHORT id : kAdvancedLink)
            FormWinHideObj(window, id);
    m_progress = FormWinGetObjHandle(window, Obj::kProgress);
    return true;
}

SHORT ImportCenterForm::OnObjClick(SHORT objectId)
{
    switch (objectId)
    {
    case Obj::kAdvancedButton:
        // The message is the host's once queued; it runs after this window has closed.
        new ImportAdvancedDelayedMsg(m_dataType);
        FormWinClose(m_window, 0, 0);
        break;
    case Obj::kCustomers:
    case Obj::kVendors:
    case Obj::kProducts:
        // Vendors is 107, so 107 - 106 + 1 gives type 2, the index that ViewList and the list
        // names use.
        OpenTemplate(static_cast<std::uint16_t>(objectId - Obj::kCustomers + 1));
        break;
    case Obj::kBrowse:
        Browse();
        break;
    case Obj::kAddMyData:
        ImportData();
        break;
    case Obj::kStop:
        // This is a request: the next progress report returns false and so tells the import to
        // end.
        m_stopRequested = true;
        break;
    case Obj::kEditSaved:
        EditSavedSpreadsheet();
        break;
    case Obj::kOpenErrorFile:
        OpenErrorFile();
        break;
    case Obj::kViewList:
        FormWinClose(m_window, 0, 0);
        ViewList();
        break;
    case Obj::kFindItNow:
        if (Declined(OneTimeMessage(nullptr, kBeforeAddingNotice, nullptr, nullptr, nullptr)))
            FormWinClose(m_window, 0, 0);
        else
        {
            // This path opens no template and sets no type; the type arrives with
            // OnTemplateImportStart.
            ShowSelectTypeStep(false);
            ShowAddDataStep(true, true);
        }
        break;
    case Obj::kCancel:
        // Ignored while Excel or an import is at work. m_busy is tested first, which spares the
        // template import a question in the middle of its own call.
        if (!m_busy && !m_templates->HasOpenedExcelInstances(true) && !m_importing)
            FormWinClose(m_window, 0, 0);
        break;
    default:
        break;
    }
    return 0;
}

LONGLONG ImportCenterForm::OnGetHapID(Util::TString<char>* topic)
{
    *topic = m_helpTopic;
    return 1;
}

SHORT ImportCenterForm::OnQueryClose(SHORT, bool)
{
    if (m_busy)
        return kKeepWindow;
    if (!m_templates)
        return kLetClose;
    return !m_templates->HasOpenedExcelInstances(true) && !m_importing ? kLetClose : kKeepWindow;
}

bool ImportCenterForm::OnClose()
{
    if (m_busy)
        return true;
    // A close during an import asks it to stop: m_importing is still true below, so this call
    // leaves the window open.
    if (m_importing)
        m_stopRequested = true;
    if (!m_templates->HasOpenedExcelInstances(true) && !m_importing)
        FormWinClose(m_window, 0, 0);
    return true;
}

// The file name, bound to the edit field.

LONG ImportCenterForm::SetFileName(const Util::TString<char>& fileName, CBFunctor0 originator)
{
    // Stored before the announcement, because the listeners read the new value. The originator is
    // left out so that it isn't told of its own change.
    m_fileName = fileName;
    m_site.AdviseAllExcept(originator);
    return 0;
}

void ImportCenterForm::OnFileNameChanged()
{
    if (m_window == nullptr)
        return;
    auto change = m_fileName.IsEmpty() ? &FormWinDisableObj : &FormWinEnableObj;
    change(m_window, Obj::kAddMyData);
    change(m_window, Obj::kEditSaved);
}

// The steps' work.

bool ImportCenterForm::TakeMarkedWorkbook()
{
    // Asks whether a workbook has been marked for import on the Excel side. If so, its name
    // replaces the current one and true tells the caller to import at once; without a mediator
    // nothing counts as marked.
    LHExcelMediator* mediator = LHExcelMediator::GetInstance();
    if (mediator == nullptr || !mediator->IsMarkedForImport())
        return false;
    m_fileName = mediator->GetImportName().GetString();
    m_site.AdviseAllExcept(CBFunctor0());
    return true;
}

// Carries out the choice of step 1: opens the template in Excel with the window locked, then
// enables step 2 and imports right away if the workbook was marked.
void ImportCenterForm::OpenTemplate(std::uint16_t type)
{
    if (Declined(OneTimeMessage(nullptr, kBeforeAddingNotice, nullptr, nullptr, nullptr)))
    {
        FormWinClose(m_window, 0, 0);
        return;
    }
    m_dataType = type;
    m_templates->SetTemplateType(type);
    // Makes OnQueryClose and OnClose keep the window while the template is open.
    m_busy = true;
    ShowSelectTypeStep(false);
    ShowAddDataStep(true, false);
    m_templates->LaunchTemplateInstance();
    m_busy = false;
    ShowAddDataStep(true, true);
    // Comes after m_busy is cleared: OnClose returns early while it is set and couldn't turn a
    // close into a stop request.
    if (TakeMarkedWorkbook())
        ImportData();
}

void ImportCenterForm::EditSavedSpreadsheet()
{
    m_templates->SetFilePath(m_fileName);
    m_busy = true;
    EnableControls(false);
    m_templates->OpenExcelFile();
    EnableControls(true);
    m_busy = false;
    if (TakeMarkedWorkbook())
        ImportData();
}

void ImportCenterForm::OpenErrorFile()
{
    m_busy = true;
    ShowSelectTypeStep(false);
    ShowAddDataStep(true, true);
    ShowResultsStep(false);
    EnableControls(false);
    m_templates->ShowErrorWorkbook();
    EnableControls(true);
    m_busy = false;
    if (TakeMarkedWorkbook())
        ImportData();
    else
    {
        // EnableControls has just switched both file buttons on; clearing the name announces an
        // empty one, and OnFileNameChanged disables them again.
        m_fileName = Util::TString<char>();
        m_site.AdviseAllExcept(CBFunctor0());
    }
}

void ImportCenterForm::ImportData()
{
    EnableControls(false);
    // A stop left from an earlier import would end this one at its first report.
    m_stopRequested = false;
    m_templates->SetFilePath(m_fileName);
    m_templates->Import(this);
    // Covers an import that returned without reporting its end.
    m_importing = false;
    EnableControls(true);
}

void ImportCenterForm::Browse()
{
    GlueFSSpecTag file = {};
    const Util::TString<char> current = m_templates->GetFilePath();
    std::strncpy(file.path, current.c_str(), MAX_PATH);
    // Pairs of label and pattern, each part closed by a null; the literal's own terminator adds
    // the second null that ends the list.
    static constexpr char kFilters[] = "Microsoft Excel Files (*.xls,*.xlsx,*.xlsm)\0*.xls;*.xlsx;*.xlsm\0"
                                       "Microsoft Excel Files (*.xls,*.xlsx)\0*.xls;*.xlsx\0"
                                       "Microsoft Excel Macro Files (*.xlsm)\0*.xlsm\0";
    if (DoFileOpenDlg(GetModuleInstance(), FormWinGetWindow(m_window), "Open Microsoft Excel File", kFilters, nullptr,
                      &file, 0, "HAP_NO_HAP_ID") == FALSE)
        return;
    // The empty functor excludes nobody, so the field shows the new path and the file buttons are
    // enabled.
    m_fileName = file.path;
    m_site.AdviseAllExcept(CBFunctor0());
    FormMgrSelectObj(FormWinGetFormMgr(m_window), Obj::kFileField, kFocus, kFocus);
}

void ImportCenterForm::ViewList()
{
    static constexpr std::array<const char*, 4> kListCommands = {"", "lhw:customers", "lhw:vendors", "lhw:items"};
    const char* command = "";
    // Type 2 yields "lhw:vendors"; type 4 lies past the last of the four entries and must not
    // index the array.
    if (m_showAdvancedImport <= 1 && m_dataType < kListCommands.size())
        command = kListCommands[m_dataType];
    ExecuteCommandDelayed(CCommandAndArgs(command));
}

// The steps' objects.

void ImportCenterForm::EnableControls(bool enable)
{
    // Ignores whether a file is named: ShowAddDataStep and OnFileNameChanged correct the two file
    // buttons afterwards.
    for (SHORT id : {Obj::kBrowse, Obj::kAddMyData, Obj::kEditSaved, Obj::kCantFindLink, Obj::kCancel})
        (enable ? FormWinEnableObj : FormWinDisableObj)(m_window, id);
}

void ImportCenterForm::ShowSelectTypeStep(bool show)
{
    if (show)
    {
        m_helpTopic = kSelectTypeTopic;
        FormWinHideObj(m_window, Obj::kStep1Picture);
        for (SHORT id : {Obj::kNotInExcelLink, Obj::kCustomers, Obj::kVendors, Obj::kProducts, Obj::kCopiedEarlier,
                         Obj::kFindItNow, Obj::kStep1Frame, Obj::kExpectLink, Obj::kSpreadsheetNote})
            FormWinShowObj(m_window, id);
        if (m_showAdvancedImport != 0)
            for (SHORT id : kAdvancedLink)
                FormWinShowObj(m_window, id);
        return;
    }
    // The objects for a spreadsheet copied earlier and the advanced link are left to
    // ShowAddDataStep, which hides them.
    FormWinHideObj(m_window, Obj::kNotInExcelLink);
    FormWinShowObj(m_window, Obj::kStep1Picture);
    for (SHORT id :
         {Obj::kStep1Frame, Obj::kCustomers, Obj::kVendors, Obj::kProducts, Obj::kExpectLink, Obj::kSpreadsheetNote})
        FormWinHideObj(m_window, id);
}

void ImportCenterForm::ShowAddDataStep(bool show, bool enable)
{
    if (show)
    {
        m_helpTopic = kAddOrBrowseTopic;
        for (SHORT id : {Obj::kStep2Picture, Obj::kCopiedEarlier, Obj::kFindItNow})
            FormWinHideObj(m_window, id);
        FormWinShowObj(m_window, Obj::kStep2Panel);
        FormWinShowObj(m_window, Obj::kStep2Frame);
        FormWinShowObj(m_window, Obj::kStep2Title);
        ShowAddControls();
        for (SHORT id : kAdvancedLink)
            FormWinHideObj(m_window, id);
        EnableControls(enable);
        // Must follow EnableControls, which would switch the two buttons on again.
        if (m_fileName.IsEmpty())
        {
            FormWinDisableObj(m_window, Obj::kAddMyData);
            FormWinDisableObj(m_window, Obj::kEditSaved);
        }
        return;
    }
    FormWinShowObj(m_window, Obj::kStep2Picture);
    for (SHORT id : {Obj::kStop, Obj::kFileField, Obj::kStep2Frame, Obj::kStep2Panel, Obj::kFileLabel, Obj::kAddingText,
                     Obj::kProgress, Obj::kBrowse, Obj::kAddMyData, Obj::kEditSaved, Obj::kCantFindLink})
        FormWinHideObj(m_window, id);
}

// The file controls and the progress objects take turns; OnTemplateImportStart makes the opposite
// swap, and a failed import comes back here.
void ImportCenterForm::ShowAddControls()
{
    for (SHORT id :
         {Obj::kFileLabel, Obj::kFileField, Obj::kBrowse, Obj::kAddMyData, Obj::kEditSaved, Obj::kCantFindLink})
        FormWinShowObj(m_window, id);
    for (SHORT id : {Obj::kAddingText, Obj::kProgress, Obj::kStop})
        FormWinHideObj(m_window, id);
}

void ImportCenterForm::ShowResultsStep(bool show)
{
    if (show)
    {
        m_helpTopic = kResultsTopic;
        FormWinShowObj(m_window, Obj::kStep3Picture);
        FormWinShowObj(m_window, Obj::kStep3Frame);
        FormWinShowObj(m_window, Obj::kStep3Title);
        // Comes after the step's picture is shown, because it swaps that for the error picture
        // when there are errors.
        ShowResults();
        SetObjectText(Obj::kCancel, GetCenterText(kCloseText, "", ""));
        return;
    }
    // Names every object that ShowResults can show, so the results of an earlier import don't
    // linger; one added there belongs here too.
    for (SHORT id :
         {Obj::kStep3Picture, Obj::kErrorPicture, Obj::kStep3Frame, Obj::kEmptyText, Obj::kSuccessLabel,
          Obj::kSuccessText, Obj::kErrorLabel, Obj::kErrorText, Obj::kFixNow, Obj::kSkipErrors, Obj::kViewList,
          Obj::kOpenErrorFile, Obj::kFindDataLink, Obj::kFixErrorsLink, Obj::kDontFixLink, Obj::kStep3Title})
        FormWinHideObj(m_window, id);
}

// Chooses the objects from two counts. With 5 added and 0 errors the success text and the list
// hint show; with 5 and 2 both texts and the fix-now label; with 0 and 2 the error text and the
// error-file hint; with 0 and 0 the empty text.
void ImportCenterForm::ShowResults()
{
    const std::int32_t imported = m_templates->GetImportedCount();
    const std::int32_t errors = m_templates->GetErrorCount();
    const std::string importedText = std::to_string(imported);
    const std::string errorText = std::to_string(errors);
    Util::TString<char> listName;
    listName.LoadStringA(GetModuleInstance(), kListNames, static_cast<SHORT>(m_dataType));
    SetObjectText(Obj::kViewList, GetCenterText(kViewListButton, listName.c_str(), ""));
    if (imported > 0)
    {
        FormWinShowObj(m_window, Obj::kSuccessText);
        FormWinShowObj(m_window, Obj::kSuccessLabel);
        SetObjectText(Obj::kSuccessText, GetCenterText(kAddedText, importedText.c_str(), listName.c_str()));
        if (errors < 1)
        {
            SetObjectText(Obj::kSkipErrors, GetCenterText(kViewListText, listName.c_str(), ""));
            FormWinShowObj(m_window, Obj::kSkipErrors);
            FormWinShowObj(m_window, Obj::kFindDataLink);
        }
        FormWinShowObj(m_window, Obj::kViewList);
    }
    if (errors > 0)
    {
        FormWinShowObj(m_window, Obj::kErrorText);
        FormWinShowObj(m_window, Obj::kErrorLabel);
        SetObjectText(Obj::kErrorText, GetCenterText(kErrorsText, errorText.c_str(), ""));
        FormWinHideObj(m_window, Obj::kStep3Picture);
        FormWinShowObj(m_window, Obj::kErrorPicture);
        if (imported < 1)
        {
            SetObjectText(Obj::kSkipErrors, GetCenterText(kOpenErrorFileText, "", ""));
            FormWinShowObj(m_window, Obj::kSkipErrors);
            FormWinShowObj(m_window, Obj::kFixErrorsLink);
        }
        else
        {
            FormWinShowObj(m_window, Obj::kFixNow);
            FormWinShowObj(m_window, Obj::kDontFixLink);
        }
        FormWinShowObj(m_window, Obj::kOpenErrorFile);
    }
    if (imported == 0 && errors == 0)
        FormWinShowObj(m_window, Obj::kEmptyText);
}

// Arguments are tested by their first character, so an absent one is passed as an empty string,
// not as null. When the first is empty the text comes back as loaded, whatever the second holds.
Util::TString<char> ImportCenterForm::GetCenterText(SHORT entry, const char* first, const char* second) const
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kCentreTexts, entry);
    Util::TString<char> filled;
    if (*first != 0 && *second != 0)
        filled.ReplaceParams(text, first, second);
    else if (*first != 0)
        filled.ReplaceParams(text, first);
    else
        filled = text;
    return filled;
}

void ImportCenterForm::SetObjectText(SHORT objectId, const Util::TString<char>& text)
{
    if (FormObjTag* object = FormWinGetObjHandle(m_window, objectId))
        object->Request(FormObjRequest::SetText, reinterpret_cast<LONGLONG>(&text), 0);
}

void ImportCenterForm::SetProgress(LONG position)
{
    if (m_progress != nullptr)
        m_progress->Request(FormObjRequest::SetProgress, position, 0);
}

// The template import's reports.

bool ImportCenterForm::OnTemplateImportStart(const Util::TString<char>*, int importType)
{
    m_importing = true;
    // The type reported by the import replaces the clicked one; the user may have named a file
    // without choosing a type.
    m_dataType = static_cast<std::uint16_t>(importType);
    for (SHORT id :
         {Obj::kFileLabel, Obj::kFileField, Obj::kBrowse, Obj::kAddMyData, Obj::kEditSaved, Obj::kCantFindLink})
        FormWinHideObj(m_window, id);
    for (SHORT id : {Obj::kAddingText, Obj::kProgress, Obj::kStop})
        FormWinShowObj(m_window, id);
    FormMgrUpdate(FormWinGetFormMgr(m_window));
    // Back to 0, because a bar still at 100 would make the reports return early.
    SetProgress(0);
    return true;
}

// Answers whether the import should go on. It also works off the waiting messages, because the
// import occupies the window's thread and a click on Stop would otherwise go unheard.
bool ImportCenterForm::OnTemplateImportProgress(std::int32_t row, std::int32_t total, const Util::Status&)
{
    const LONGLONG position = m_progress != nullptr ? m_progress->Request(FormObjRequest::GetProgress, 0, 0) : 0;
    if (position == kFullBar || m_stopRequested)
    {
        FormWinRefreshObj(m_window, Obj::kProgress);
        return !m_stopRequested;
    }
    // Whole numbers: 29 rows of 100 are 29 percent, which a product of floats would make 28.
    SetProgress(total > 0 ? static_cast<LONG>(static_cast<LONGLONG>(row) * kFullBar / total) : kFullBar);
    // By that formula 2 rows of 3 give 200 / 3 = 66, and a total of 0 fills the bar. The 64-bit
    // product keeps row numbers above 21,474,836 from overflowing.
    FormWinRefreshObj(m_window, Obj::kProgress);
    MSG message = {};
    // Looks without removing, so that WM_CLOSE and WM_QUIT stay queued for the loop that runs the
    // window.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) != FALSE)
    {
        const bool escape = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
        if (message.message == WM_CLOSE || message.message == WM_QUIT || escape)
        {
            m_stopRequested = true;
            // The Escape has done its work here: left queued it would close the results as well.
            if (escape)
                PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
            // Still true: the next report sees the flag and returns false.
            return true;
        }
        PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

// Success replaces step 2 by the results; any other status brings the file controls back with the
// name kept, so the user can try again.
void ImportCenterForm::OnTemplateImportEnd(Util::Status status)
{
    m_importing = false;
    if (status.Succeeded())
    {
        ShowAddDataStep(false, true);
        ShowResultsStep(true);
    }
    else
        ShowAddControls();
    SetProgress(0);
}

void ImportAdvancedDelayedMsg::Run()
{
    RunImportSetupForm(m_dataType);
}

// Finds the form through the reference value that Run gave the window and passes the event on;
// without a form every event answers 0.
LONGLONG ImportCenterFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1,
                              LONGLONG value2)
{
    auto* form = static_cast<ImportCenterForm*>(FormWinGetRefCon(window));
    if (form == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Made:
        // Here 0 reports success, the reverse of OnCreate's bool.
        return form->OnCreate(window) ? 0 : 1;
    case FormEvent::Clicked: {
        const SHORT result = form->OnObjClick(objectId);
        constexpr LONGLONG out = 0;
        // The result fills the low 16 bits; the unsigned cast keeps a negative one from spreading
        // upwards, so -1 becomes 0xFFFF.
        return (out << 16) | static_cast<std::uint16_t>(result);
    }
    case FormEvent::Activated:
        return form->OnActivated();
    case FormEvent::Idle:
        return form->OnIdle();
    case FormEvent::MayClose:
        return form->OnQueryClose(static_cast<SHORT>(value1 >> 16), value2 != 0);
    case FormEvent::Closes:
        return form->OnClose() ? 1 : 0;
    case FormEvent::HelpTopic:
        return form->OnGetHapID(reinterpret_cast<Util::TString<char>*>(value1));
    default:
        return 0;
    }
}
