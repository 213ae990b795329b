#pragma once

// The spreadsheet server's enumerated values, as the module passes and reads them.

#include <cstdint>

namespace Excel
{

inline constexpr int32_t xlNone = -4142;
inline constexpr int32_t xlAutomatic = -4105;

// XlSheetVisibility
inline constexpr int32_t xlSheetVisible = -1;
inline constexpr int32_t xlSheetHidden = 0;
inline constexpr int32_t xlSheetVeryHidden = 2;

// XlCalculation
inline constexpr int32_t xlCalculationAutomatic = -4105;
inline constexpr int32_t xlCalculationManual = -4135;
inline constexpr int32_t xlCalculationSemiautomatic = 2;

// XlWindowState
inline constexpr int32_t xlMaximized = -4137;
inline constexpr int32_t xlMinimized = -4140;
inline constexpr int32_t xlNormal = -4143;

// Find: XlFindLookIn, XlLookAt, XlSearchOrder, XlSearchDirection
inline constexpr int32_t xlFormulas = -4123;
inline constexpr int32_t xlValues = -4163;
inline constexpr int32_t xlComments = -4144;
inline constexpr int32_t xlWhole = 1;
inline constexpr int32_t xlPart = 2;
inline constexpr int32_t xlByRows = 1;
inline constexpr int32_t xlByColumns = 2;
inline constexpr int32_t xlNext = 1;
inline constexpr int32_t xlPrevious = 2;

// XlAutoFilterOperator
inline constexpr int32_t xlAnd = 1;
inline constexpr int32_t xlOr = 2;

// XlInsertShiftDirection and XlDeleteShiftDirection
inline constexpr int32_t xlShiftDown = -4121;
inline constexpr int32_t xlShiftToRight = -4161;
inline constexpr int32_t xlShiftUp = -4162;
inline constexpr int32_t xlShiftToLeft = -4159;

// XlHAlign and XlVAlign
inline constexpr int32_t xlHAlignGeneral = 1;
inline constexpr int32_t xlHAlignLeft = -4131;
inline constexpr int32_t xlHAlignCenter = -4108;
inline constexpr int32_t xlHAlignRight = -4152;
inline constexpr int32_t xlHAlignFill = 5;
inline constexpr int32_t xlHAlignJustify = -4130;
inline constexpr int32_t xlHAlignCenterAcrossSelection = 7;
inline constexpr int32_t xlVAlignTop = -4160;
inline constexpr int32_t xlVAlignCenter = -4108;
inline constexpr int32_t xlVAlignBottom = -4107;
inline constexpr int32_t xlVAlignJustify = -4130;

// XlUnderlineStyle
inline constexpr int32_t xlUnderlineStyleNone = -4142;
inline constexpr int32_t xlUnderlineStyleSingle = 2;
inline constexpr int32_t xlUnderlineStyleDouble = -4119;
inline constexpr int32_t xlUnderlineStyleSingleAccounting = 4;
inline constexpr int32_t xlUnderlineStyleDoubleAccounting = 5;

// XlPattern
inline constexpr int32_t xlPatternSolid = 1;

// XlBordersIndex
inline constexpr int32_t xlDiagonalDown = 5;
inline constexpr int32_t xlDiagonalUp = 6;
inline constexpr int32_t xlEdgeLeft = 7;
inline constexpr int32_t xlEdgeTop = 8;
inline constexpr int32_t xlEdgeBottom = 9;
inline constexpr int32_t xlEdgeRight = 10;
inline constexpr int32_t xlInsideVertical = 11;
inline constexpr int32_t xlInsideHorizontal = 12;

// XlLineStyle and XlBorderWeight
inline constexpr int32_t xlContinuous = 1;
inline constexpr int32_t xlDash = -4115;
inline constexpr int32_t xlDot = -4118;
inline constexpr int32_t xlDouble = -4119;
inline constexpr int32_t xlLineStyleNone = -4142;
inline constexpr int32_t xlHairline = 1;
inline constexpr int32_t xlThin = 2;
inline constexpr int32_t xlMedium = -4138;
inline constexpr int32_t xlThick = 4;

// XlPageOrientation
inline constexpr int32_t xlPortrait = 1;
inline constexpr int32_t xlLandscape = 2;

// XlFileFormat, as SaveAs takes it
inline constexpr int32_t xlOpenXMLWorkbook = 51;
inline constexpr int32_t xlWorkbookDefault = 51;

/// The code with which the server refuses a call it can't carry out: a bad argument, a protected sheet, a file it
/// can't read or write.
inline constexpr uint32_t kRefusedCall = 0x800A03EC;

} // namespace Excel
