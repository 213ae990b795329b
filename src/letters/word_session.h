#pragma once

// The one Word session of the process: a hidden Word with the add-in template installed, its event handler
// registered and its data path set, and the merge-field catalogue built for it on first need.

#include "include/host/util/tstring.h"
#include "include/platform/com/com_ptr.h"
#include "src/letters/merge_field_base.h"

#include <memory>
#include <vector>

using MergeFieldList = std::vector<std::unique_ptr<LHWordMergeFieldBase>>;

class CWordApplication
{
public:
    CWordApplication();
    virtual ~CWordApplication();
    CWordApplication(const CWordApplication&) = delete;
    CWordApplication& operator=(const CWordApplication&) = delete;

    /// True when Word's major version is 9 or later; shows 1700/26 for an older one when asked.
    unsigned char VersionIsOk(unsigned char showMessage);
    unsigned char SetDataPath();
    unsigned char InstallToolbars();
    unsigned char InstallMenuItems();
    unsigned char ShowOTMInVB(unsigned char& shown);
    unsigned char ConvertToTable(int32_t rows, int32_t columns, bool bordered);
    /// Fills the catalogue once.
    void BuildMergeFieldList();

    IDispatch* Word() const { return m_word; }
    const MergeFieldList& Fields() const { return m_fields; }

private:
    IDispatchPtr m_word;
    MergeFieldList m_fields;
    bool m_fieldsBuilt = false;
};

/// The session, null when there is none.
extern CWordApplication* gWordApplication;

/// The catalogue's fields in their order, made anew for a session.
MergeFieldList MakeMergeFieldCatalogue();

void GetWordApplication(IDispatchPtr& word);
void ReleaseWordApplication();
/// Ends the session at the end of a road into the letters: a Word left hidden and idle is quit, one that shows the
/// user a document stays.
void EndWordSession();
const MergeFieldList* LHWordGetMergeFieldList();
unsigned char LoadTemplateAddIn();
unsigned char RegisterEventHandler();
unsigned char InstallLetterTools();
unsigned char PrintEnvelope(unsigned char isLast, unsigned char printReturnAddress, unsigned char barcode,
                            const Util::TString<char>& sizeName, const Util::TString<char>& returnAddress,
                            const Util::TString<char>& address);
/// True when it quit Word: only a Word that is hidden and has no document open. Releases the pointer either way.
unsigned char QuitWordIfIdle(IDispatchPtr& word, unsigned char swallowErrors);
/// Shows Word to the user, whose it is from now on, and ends the session.
void ShowWordToUser(IDispatchPtr word, unsigned char showToolbars);
/// The path of the add-in template: the startup folder and "LHWord.dot".
const char* GetWordTemplatePath();
