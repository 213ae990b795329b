#pragma once

// The dispatch identifiers of the spreadsheet server's members: one table for the module and the server alike.
// Members of different objects that share a name share an identifier (Count, Item, Name, Delete ...).

#include "include/platform/com/dispatch.h"

namespace Excel::DispId
{

// Shared by several objects.
inline constexpr DISPID kValue = 0x6;
inline constexpr DISPID kAdd = 0xB5;
inline constexpr DISPID kItem = 0xAA;
inline constexpr DISPID kCount = 0x76;
inline constexpr DISPID kName = 0x6E;
inline constexpr DISPID kDelete = 0x75;
inline constexpr DISPID kVisible = 0x22E;
inline constexpr DISPID kApplication = 0x94;
inline constexpr DISPID kParent = 0x96;
inline constexpr DISPID kActivate = 0x130;
inline constexpr DISPID kSelect = 0xEB;
inline constexpr DISPID kCopy = 0x227;
inline constexpr DISPID kText = 0x8A;
inline constexpr DISPID kColor = 0x63;
inline constexpr DISPID kColorIndex = 0x61;
inline constexpr DISPID kWidth = 0x7A;
inline constexpr DISPID kHeight = 0x7B;
inline constexpr DISPID kLeft = 0x7F;
inline constexpr DISPID kTop = 0x7E;

// Application
inline constexpr DISPID kVersion = 0x188;
inline constexpr DISPID kUserControl = 0x4BA;
inline constexpr DISPID kCaption = 0x8B;
inline constexpr DISPID kDisplayAlerts = 0x157;
inline constexpr DISPID kScreenUpdating = 0x17E;
inline constexpr DISPID kWindowState = 0x18C;
inline constexpr DISPID kCalculation = 0x13C;
inline constexpr DISPID kSheetsInNewWorkbook = 0x3E1;
inline constexpr DISPID kWorkbooks = 0x23C;
inline constexpr DISPID kActiveWorkbook = 0x134;
inline constexpr DISPID kActiveWindow = 0x2F7;
inline constexpr DISPID kInchesToPoints = 0x3BF;
inline constexpr DISPID kRun = 0x103;
inline constexpr DISPID kQuit = 0x12E;
/// The main window's handle, a 32-bit integer.
inline constexpr DISPID kHwnd = 0x79E;

// Workbooks
inline constexpr DISPID kOpen = 0x2AA;

// Workbook
inline constexpr DISPID kFullName = 0x121;
inline constexpr DISPID kSheets = 0x1E5;
inline constexpr DISPID kWorksheets = 0x1EE;
inline constexpr DISPID kActiveSheet = 0x133;
inline constexpr DISPID kSave = 0x11B;
inline constexpr DISPID kSaveAs = 0x11C;
inline constexpr DISPID kSaveCopyAs = 0xAF;
inline constexpr DISPID kSaved = 0x2A4;
inline constexpr DISPID kClose = 0x115;
inline constexpr DISPID kCustomDocumentProperties = 0x599;

// Window
inline constexpr DISPID kDisplayGridlines = 0x285;
inline constexpr DISPID kSplit = 0x28E;
inline constexpr DISPID kSplitColumn = 0x28F;
inline constexpr DISPID kSplitRow = 0x291;
inline constexpr DISPID kFreezePanes = 0x28A;

// Worksheet
inline constexpr DISPID kIndex = 0x1E6;
inline constexpr DISPID kRange = 0xC5;
inline constexpr DISPID kCells = 0xEE;
inline constexpr DISPID kRows = 0x102;
inline constexpr DISPID kColumns = 0xF1;
inline constexpr DISPID kUsedRange = 0x19C;
inline constexpr DISPID kNames = 0x1BA;
inline constexpr DISPID kShapes = 0x561;
inline constexpr DISPID kOleObjects = 0x31F;
inline constexpr DISPID kPageSetup = 0x3E6;
inline constexpr DISPID kShowAllData = 0x31A;

// Range
inline constexpr DISPID kValue2 = 0x56C;
inline constexpr DISPID kFormula = 0x105;
inline constexpr DISPID kFormulaR1C1 = 0x108;
inline constexpr DISPID kHasFormula = 0x10A;
inline constexpr DISPID kRow = 0x101;
inline constexpr DISPID kColumn = 0xF0;
inline constexpr DISPID kAddress = 0xEC;
inline constexpr DISPID kNumberFormat = 0xC1;
inline constexpr DISPID kNumberFormatLocal = 0x449;
inline constexpr DISPID kFont = 0x92;
inline constexpr DISPID kInterior = 0x81;
inline constexpr DISPID kBorders = 0x1B3;
inline constexpr DISPID kHorizontalAlignment = 0x88;
inline constexpr DISPID kVerticalAlignment = 0x89;
inline constexpr DISPID kWrapText = 0x114;
inline constexpr DISPID kEntireRow = 0xF7;
inline constexpr DISPID kEntireColumn = 0xF6;
inline constexpr DISPID kMergeArea = 0x2A9;
inline constexpr DISPID kMergeCells = 0xD0;
inline constexpr DISPID kInsert = 0xFC;
inline constexpr DISPID kHidden = 0x10C;
inline constexpr DISPID kColumnWidth = 0xF2;
inline constexpr DISPID kRowHeight = 0x110;
inline constexpr DISPID kUseStandardWidth = 0x113;
inline constexpr DISPID kUseStandardHeight = 0x112;
inline constexpr DISPID kAutoFit = 0xED;
inline constexpr DISPID kAutoFilter = 0x319;
inline constexpr DISPID kAutoOutline = 0x40C;
inline constexpr DISPID kClearOutline = 0x40D;
inline constexpr DISPID kFind = 0x18E;
inline constexpr DISPID kFindNext = 0x18F;
inline constexpr DISPID kClear = 0x6F;
inline constexpr DISPID kClearContents = 0x71;
inline constexpr DISPID kClearFormats = 0x70;
inline constexpr DISPID kClearNotes = 0xEF;
inline constexpr DISPID kAddComment = 0x56D;
inline constexpr DISPID kComment = 0x38E;

// Font
inline constexpr DISPID kBold = 0x60;
inline constexpr DISPID kItalic = 0x65;
inline constexpr DISPID kSize = 0x68;
inline constexpr DISPID kStrikethrough = 0x69;
inline constexpr DISPID kUnderline = 0x6A;
inline constexpr DISPID kFontStyle = 0xB1;
inline constexpr DISPID kSuperscript = 0xB2;
inline constexpr DISPID kSubscript = 0xB3;

// Interior and borders
inline constexpr DISPID kPattern = 0x5F;
inline constexpr DISPID kPatternColor = 0x64;
inline constexpr DISPID kLineStyle = 0x77;
inline constexpr DISPID kWeight = 0x78;

// Name
inline constexpr DISPID kRefersTo = 0x3AA;
inline constexpr DISPID kRefersToLocal = 0x3AB;

// Shapes, text frames and comments
inline constexpr DISPID kTextFrame = 0x69C;
inline constexpr DISPID kCharacters = 0x25B;
inline constexpr DISPID kScaleWidth = 0x6AC;
inline constexpr DISPID kScaleHeight = 0x6AB;
inline constexpr DISPID kShape = 0x62E;

// The extender properties of an embedded control.
inline constexpr DISPID kOleObjectName = static_cast<DISPID>(0x8001006E);
inline constexpr DISPID kOleObjectVisible = static_cast<DISPID>(0x8001022E);
inline constexpr DISPID kOleObjectObject = static_cast<DISPID>(0x80010419);

// PageSetup
inline constexpr DISPID kLeftHeader = 0x3FA;
inline constexpr DISPID kCenterHeader = 0x3F2;
inline constexpr DISPID kRightHeader = 0x402;
inline constexpr DISPID kLeftFooter = 0x3F9;
inline constexpr DISPID kCenterFooter = 0x3F1;
inline constexpr DISPID kRightFooter = 0x401;
inline constexpr DISPID kHeaderMargin = 0x3F6;
inline constexpr DISPID kTopMargin = 0x3FE;
inline constexpr DISPID kPrintTitleRows = 0x3FC;
inline constexpr DISPID kPrintTitleColumns = 0x3FB;
inline constexpr DISPID kOrientation = 0x86;

} // namespace Excel::DispId
