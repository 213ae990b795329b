#pragma once

// The dispatch identifiers of the word processor's members: one table for the module and the server alike. An
// identifier is only unique within its object, so each object has its own block; members that the module calls
// only by identifier are named here for what they do.

#include "include/platform/com/dispatch.h"

namespace Word::DispId
{

// Shared by the collections.
inline constexpr DISPID kItem = 0;

namespace Application
{
inline constexpr DISPID kActiveDocument = 3;
inline constexpr DISPID kActiveWindow = 4;
inline constexpr DISPID kSelection = 5;
inline constexpr DISPID kDocuments = 6;
inline constexpr DISPID kAddIns = 22;
inline constexpr DISPID kVisible = 23;
inline constexpr DISPID kVersion = 24;
inline constexpr DISPID kWindowState = 91;
inline constexpr DISPID kOptions = 93;
inline constexpr DISPID kActivate = 385;
inline constexpr DISPID kRun = 445;
inline constexpr DISPID kParent = 1002;
inline constexpr DISPID kQuit = 1105;
} // namespace Application

namespace AddIns
{
inline constexpr DISPID kAdd = 2;
} // namespace AddIns

namespace AddIn
{
inline constexpr DISPID kInstalled = 4;
} // namespace AddIn

namespace Documents
{
inline constexpr DISPID kCount = 2;
inline constexpr DISPID kAdd = 14;
inline constexpr DISPID kOpen = 15;
} // namespace Documents

namespace Document
{
inline constexpr DISPID kTables = 6;
inline constexpr DISPID kSections = 15;
inline constexpr DISPID kMailMerge = 27;
inline constexpr DISPID kFullName = 29;
inline constexpr DISPID kSaveAs = 102;
inline constexpr DISPID kSave = 108;
inline constexpr DISPID kActivate = 113;
inline constexpr DISPID kPageSetup = 1101;
inline constexpr DISPID kClose = 1105;
} // namespace Document

namespace MailMerge
{
inline constexpr DISPID kMainDocumentType = 1;
inline constexpr DISPID kDestination = 3;
inline constexpr DISPID kFields = 5;
inline constexpr DISPID kOpenDataSource = 103;
inline constexpr DISPID kExecute = 105;
} // namespace MailMerge

namespace FieldCollection
{
inline constexpr DISPID kCount = 1; // of MailMergeFields and Fields
} // namespace FieldCollection

namespace MailMergeField
{
inline constexpr DISPID kType = 0;
inline constexpr DISPID kCode = 5;
} // namespace MailMergeField

namespace Field
{
inline constexpr DISPID kCode = 0;
inline constexpr DISPID kType = 1;
} // namespace Field

namespace Sections
{
inline constexpr DISPID kCount = 2;
} // namespace Sections

namespace Section
{
inline constexpr DISPID kHeaders = 121;
inline constexpr DISPID kFooters = 122;
} // namespace Section

namespace HeadersFooters
{
inline constexpr DISPID kCount = 1;
} // namespace HeadersFooters

namespace HeaderFooter
{
inline constexpr DISPID kRange = 0;
} // namespace HeaderFooter

namespace Range
{
inline constexpr DISPID kText = 0;
inline constexpr DISPID kFields = 64;
} // namespace Range

namespace Selection
{
inline constexpr DISPID kFont = 5;
inline constexpr DISPID kRows = 303;
inline constexpr DISPID kRange = 400;
inline constexpr DISPID kMoveRight = 501;
inline constexpr DISPID kTypeText = 507;
inline constexpr DISPID kSelectRow = 525;
} // namespace Selection

namespace Rows
{
inline constexpr DISPID kDelete = 200;
} // namespace Rows

namespace Font
{
inline constexpr DISPID kSize = 141;
} // namespace Font

namespace PageSetup
{
inline constexpr DISPID kOrientation = 107;
} // namespace PageSetup

namespace Tables
{
inline constexpr DISPID kAdd = 200;
} // namespace Tables

namespace Window
{
inline constexpr DISPID kView = 14;
} // namespace Window

namespace View
{
inline constexpr DISPID kType = 0;
} // namespace View

namespace Options
{
// Checking spelling and grammar while typing: switched off while the merge data is typed.
inline constexpr DISPID kCheckSpellingAsYouType = 276;
inline constexpr DISPID kCheckGrammarAsYouType = 277;
} // namespace Options

} // namespace Word::DispId
