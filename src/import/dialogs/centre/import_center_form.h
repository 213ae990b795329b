#pragma once

// The import centre, window 3000 "Add Your Excel Data to Ledgerhawk": a guide in three steps that adds customers,
// vendors or products from the formatted spreadsheets. Step 1 picks the data type and opens a new spreadsheet,
// step 2 names the spreadsheet to import and adds it with a progress bar, step 3 shows the results. A link leads to
// the advanced import dialog.

#include "include/host/forms/advisor_site.h"
#include "include/host/forms/app_messages.h"
#include "include/host/forms/fobinder.h"
#include "include/host/forms/forms.h"
#include "src/import/dialogs/dialog_links.h"
#include "src/import/engine/import_manager.h"

#include <memory>

class ImportCenterForm : public ITemplateImportNotify
{
public:
    static constexpr SHORT kFormId = 3000;

    ImportCenterForm(std::uint16_t dataType, std::uint16_t showAdvancedImport);
    /// With the spreadsheet import it works through, as the tests give one.
    ImportCenterForm(std::uint16_t dataType, std::uint16_t showAdvancedImport,
                     std::unique_ptr<CentreTemplateImport> templates);
    ~ImportCenterForm() override;
    ImportCenterForm(const ImportCenterForm&) = delete;
    ImportCenterForm& operator=(const ImportCenterForm&) = delete;

    bool OnTemplateImportStart(const Util::TString<char>* fileName, int importType) override;
    bool OnTemplateImportProgress(std::int32_t row, std::int32_t total, const Util::Status& rowStatus) override;
    void OnTemplateImportEnd(Util::Status status) override;

    virtual FormWinTag* GetFormWindow() const { return m_window; }
    virtual bool OnCreate(FormWinTag* window);
    virtual SHORT OnObjClick(SHORT objectId);
    virtual LONGLONG OnIdle() { return 0; }
    virtual LONGLONG OnActivated() { return 1; }
    virtual LONGLONG OnGetHapID(Util::TString<char>* topic);
    virtual SHORT OnQueryClose(SHORT button, bool byUser);
    virtual bool OnClose();

    /// Shows the window, or for accounts, which have no spreadsheet, the advanced import dialog at once.
    LONG Run();

    const Util::TString<char>& GetFileName() { return m_fileName; }
    LONG SetFileName(const Util::TString<char>& fileName, CBFunctor0 originator);
    void AdviseFileName(CBFunctor0 sink) { m_site.Advise(sink); }
    void UnadviseFileName(CBFunctor0 sink) { m_site.Unadvise(sink); }

    std::uint16_t DataType() const { return m_dataType; }

private:
    void OnFileNameChanged();
    void OpenTemplate(std::uint16_t type);
    void EditSavedSpreadsheet();
    void OpenErrorFile();
    void ImportData();
    void Browse();
    void ViewList();
    void EnableControls(bool enable);
    void ShowSelectTypeStep(bool show);
    void ShowAddDataStep(bool show, bool enable);
    void ShowAddControls();
    void ShowResultsStep(bool show);
    void ShowResults();
    /// Takes the spreadsheet that the user marked for import, if any; answers whether there was one.
    bool TakeMarkedWorkbook();
    Util::TString<char> GetCenterText(SHORT entry, const char* first, const char* second) const;
    void SetObjectText(SHORT objectId, const Util::TString<char>& text);
    void SetProgress(LONG position);

    CSimpleAdvisorSite m_site;
    std::unique_ptr<CBFunctor0> m_fileNameCallback;
    std::unique_ptr<CentreTemplateImport> m_templates;
    std::uint16_t m_dataType;
    std::uint16_t m_showAdvancedImport;
    FormObjTag* m_progress = nullptr;
    bool m_stopRequested = false;
    bool m_importing = false;
    bool m_busy = false;
    FormWinTag* m_window = nullptr;
    Util::TString<char> m_fileName;
    Util::TString<char> m_helpTopic;
};

/// Opens the advanced import dialog once the import centre has closed.
class ImportAdvancedDelayedMsg final : public SequencedAppMsg
{
public:
    explicit ImportAdvancedDelayedMsg(std::uint16_t dataType) : m_dataType(dataType) {}
    void Run() override;

private:
    std::uint16_t m_dataType;
};

LONGLONG ImportCenterFormProc(FormWinTag* window, SHORT event, FormObjTag* object, SHORT objectId, LONGLONG value1,
                              LONGLONG value2);
