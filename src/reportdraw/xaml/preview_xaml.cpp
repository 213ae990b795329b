// The preview canvas, line by line. Every line ends with a blank before its line feed, as the host's previews have it.

#include "src/reportdraw/xaml/caption_words.h"
#include "src/reportdraw/xaml/report_draw_xaml.h"
#include "src/reportdraw/xaml/xml_escape.h"

#include <array>
#include <string>
#include <string_view>

namespace
{

constexpr int kMaxRows = 16;
constexpr int kMaxGridColumns = 7;
constexpr int kMaxTitlesWhenCut = 6;
constexpr int kMaxTwoTitles = 3;
constexpr int kTwoTitlesSpan = 2;
constexpr int kIndentPerLevel = 2;
constexpr int kDeepestIndentLevel = 6;

constexpr std::string_view kHead[] = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    R"(<Canvas xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation")"
    R"( xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml" xmlns:d="http://schemas.microsoft.com/expression/blend/2008")"
    R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" x:Name="Canvas__417x336" Width="417")"
    R"( Height="336" Clip="F1 M 0,0L 417,0L 417,336L 0,336L 0,0" mc:Ignorable="d">)",
    R"(<Rectangle x:Name="Rectangle_Background" Width="417" Height="336" Canvas.Left="0" Canvas.Top="0")"
    R"( Stretch="Fill" Fill="#FFFFFFFF" d:IsLocked="True"/>)",
    R"(<Rectangle x:Name="Rectangle_Header" Width="397" Height="1" Canvas.Left="10" Canvas.Top="22" Stretch="Fill")"
    R"( Fill="#FFCDCDCD" d:IsLocked="True"/>)",
};

constexpr std::string_view kTitleStart =
    R"(<TextBlock x:Name="TextBlock_LeftTitle" Canvas.Left="10.362" TextAlignment="Left" FontWeight="Bold")"
    R"( FontFamily="Tahoma" FontSize="10.667" Width="330" Height="Auto" Canvas.Top="5.097" Foreground="#FF666666")"
    R"( Text=")";

constexpr std::string_view kMarkAndGrid[] = {
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the mark's text block is one element over two lines
    R"(<TextBlock x:Name="TextBlock_Sampe" TextAlignment="Right" FontFamily="Tahoma" FontWeight="Bold" FontSize="64")"
    R"( Width="Auto" Height="Auto" Canvas.Left="-11.988" Canvas.Top="0" d:IsLocked="True"><TextBlock.RenderTransform>)",
    R"(<TransformGroup>)",
    R"(<MatrixTransform Matrix="1.22976,-0.515246,0.516004,1.22944,37.8196,182.535"/>)",
    R"(</TransformGroup>)",
    R"(</TextBlock.RenderTransform><Run Text="SAMPLE" Foreground="#FFD0D0D0"/></TextBlock>)",
    R"(<Grid Width="415" Height="300" Canvas.Left="4" Canvas.Top="30">)",
};

/// The shape of a value in place of the value itself.
std::string Placeholder(CellDataType type)
{
    switch (type)
    {
    case kCellAmount:
    case kCellPercent:
        return "00.00";
    case kCellDate:
        return "00/00/0000";
    case kCellText:
        return "XYZ";
    default:
        return "00";
    }
}

/// An attribute value that starts with "{" would be read as markup; "{}" in front keeps it text.
std::string AttributeText(std::string text)
{
    return !text.empty() && text.front() == '{' ? "{}" + text : text;
}

class PreviewWriter
{
public:
    PreviewWriter(const CollectedReport& report, bool sample) : m_report(report), m_sample(sample) {}

    std::string Write(int rowCount, int rowTitleColumns)
    {
        Layout(rowCount, rowTitleColumns);
        for (const std::string_view line : kHead)
            Line(line);
        Line(std::string(kTitleStart) + AttributeText(EscapePreviewText(m_report.title)) + "\"></TextBlock>");
        for (const std::string_view line : kMarkAndGrid)
            Line(line);
        Definitions();
        TwoTitles();
        ColumnTitles();
        Cells();
        RowTitles();
        Line("</Grid>");
        Line("</Canvas>");
        return m_out;
    }

private:
    void Layout(int rowCount, int rowTitleColumns)
    {
        const int twoTitles = static_cast<int>(m_report.twoTitles.size());
        m_headerRows = twoTitles > 0 ? 2 : 1;
        m_rowsShown = rowCount > kMaxRows ? kMaxRows + (twoTitles > 0 ? 1 : 0) : rowCount;
        m_offset = rowTitleColumns > 0 ? 1 : rowTitleColumns;
        m_titlesShown = static_cast<int>(m_report.columnTitles.size());
        m_gridColumns = m_titlesShown + (rowTitleColumns > 0 ? 1 : 0);
        m_columnsCut = m_gridColumns > kMaxGridColumns;
        if (m_columnsCut)
        {
            m_gridColumns = kMaxGridColumns;
            m_titlesShown = kMaxTitlesWhenCut;
        }
    }

    void Definitions()
    {
        Line("<Grid.RowDefinitions>");
        for (int row = 0; row <= m_rowsShown; ++row)
            Line(row < m_headerRows ? R"(<RowDefinition Height="Auto"></RowDefinition>)"
                                    : "<RowDefinition></RowDefinition>");
        Line("</Grid.RowDefinitions>");
        Line("<Grid.ColumnDefinitions>");
        for (int column = 0; column < m_gridColumns; ++column)
            Line(column == 0 && !m_report.rowTitles.empty() ? R"(<ColumnDefinition Width="Auto"></ColumnDefinition>)"
                                                            : "<ColumnDefinition></ColumnDefinition>");
        Line("</Grid.ColumnDefinitions>");
    }

    void TwoTitles()
    {
        for (std::size_t index = 0; index < m_report.twoTitles.size() && index < kMaxTwoTitles; ++index)
            Line(
                R"(<TextBlock TextWrapping="Wrap" TextDecorations="Underline" FontWeight="Bold" TextAlignment="Center")"
                R"( Grid.Row="0" Grid.Column=")" +
                std::to_string(m_offset + kTwoTitlesSpan * static_cast<int>(index)) + R"(" Grid.ColumnSpan="2">)" +
                ColumnCaption(m_report.twoTitles[index]) + "</TextBlock>");
    }

    void ColumnTitles()
    {
        for (int index = 0; index < m_titlesShown; ++index)
            Line(R"(<TextBlock TextWrapping="Wrap" TextAlignment="Center" TextDecorations="Underline" Grid.Row=")" +
                 std::to_string(m_headerRows - 1) + R"(" Grid.Column=")" + std::to_string(m_offset + index) +
                 R"(" FontWeight="Bold" Text=")" +
                 AttributeText(ColumnCaption(m_report.columnTitles[static_cast<std::size_t>(index)])) +
                 "\"></TextBlock>");
    }

    void Cells()
    {
        for (const CollectedCell& cell : m_report.cells)
        {
            if (cell.row >= kMaxRows || (m_columnsCut && cell.column >= kMaxGridColumns))
                continue;
            const std::string text = EscapePreviewText(m_sample ? cell.text : Placeholder(cell.type));
            Line(R"(<TextBlock Margin="0,0,15,0" TextAlignment="Center" Grid.Row=")" +
                 std::to_string(m_headerRows + cell.row) + R"(" Grid.Column=")" +
                 std::to_string(m_offset - 1 + cell.column) + "\">" + text + "</TextBlock>");
        }
    }

    void RowTitles()
    {
        for (const CollectedRowTitle& title : m_report.rowTitles)
        {
            if (title.row >= kMaxRows)
                continue;
            const std::string text = m_sample || IsStandardRowCaption(title.text.c_str()) ? title.text : "XYZ";
            Line(R"(<TextBlock  Grid.Row=")" + std::to_string(m_headerRows + title.row) +
                 R"(" Grid.Column="0" Text=")" + AttributeText(Indent(title.level) + EscapePreviewText(text)) +
                 R"(" FontFamily="Tahoma" FontSize="10.667" FontWeight="Bold"></TextBlock>)");
        }
    }

    std::string ColumnCaption(const std::string& text) const
    {
        return EscapePreviewText(m_sample || IsStandardColumnCaption(text.c_str()) ? text : "XYZ");
    }

    /// Level 1 stands at the left; each level below it two blanks further in, up to ten.
    static std::string Indent(std::int32_t level)
    {
        const int steps = level >= 1 && level <= kDeepestIndentLevel ? level - 1 : kDeepestIndentLevel - 1;
        return std::string(static_cast<std::size_t>(kIndentPerLevel * steps), ' ');
    }

    void Line(std::string_view text)
    {
        m_out.append(text);
        m_out += " \n";
    }

    const CollectedReport& m_report;
    bool m_sample;
    std::string m_out;
    int m_headerRows = 1;
    int m_rowsShown = 0;
    int m_offset = 0;
    int m_titlesShown = 0;
    int m_gridColumns = 0;
    bool m_columnsCut = false;
};

} // namespace

std::string PreviewXaml(const CollectedReport& report, int rowCount, int rowTitleColumns, bool sample)
{
    return PreviewWriter(report, sample).Write(rowCount, rowTitleColumns);
}
