/*
 * Turns a label layout into SVG text. labelBody draws each text line as a text element at its
 * baseline, with the font size converted from points to millimetres, and then the diamond as a
 * group scaled from its pixel drawing into the layout's box. document wraps such a body in the XML
 * declaration, an svg root whose viewBox matches its millimetre width and height, a title taken
 * from content.title, and a white background. labelPageSvg builds the label body once and repeats
 * it, translated to each label placed on the requested page.
 */
#include "report/labelsvg.h"

#include "report/labeldiamond.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <cstdint>

namespace report {

namespace {

// Used to centre the diamond's digits. The baseline sits half a cap height below the box's middle,
// so the capitals' middle lands on the box's middle. For example, with y 10, height 20 and font
// size 10, the baseline is 10 + (20 + 7.16) / 2 = 23.58.
constexpr double kCapHeightEm = 0.716; // Liberation Sans, as Arial
constexpr const char* kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

// A number as a short attribute value: at most three decimals, no trailing zeros.
std::string number(double value)
{
    // %.3f always writes a decimal point, so the trimming stops there and zeros of the integer
    // part survive. For example, 1.500 becomes 1.5, 2.000 becomes 2 and 100.000 becomes 100.
    std::string text = text::format("%.3f", value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A small negative value such as -0.0001 formats as -0.000 and trims to -0, which is written
    // as 0.
    return text == "-0" ? "0" : text;
}

// A Windows-1252 text as XML character data in UTF-8. XML 1.0 admits no control characters but blanks.
std::string escaped(std::string_view cp1252)
{
    std::string out;
    for (char ch : cp1252) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Every other byte is converted to UTF-8 on its own. The apostrophe needs no escaping
            // in character data.
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                out += ' ';
            else
                out += text::toUtf8(std::string_view(&ch, 1));
        }
    }
    return out;
}

std::string colour(std::uint32_t rgb)
{
    // The colour is written as six lowercase hex digits with zero padding, so 0x0000ff becomes
    // #0000ff.
    return text::format("#%06x", rgb);
}

std::string centredText(const DiamondText& box)
{
    const double baseline = box.y + (box.height + kCapHeightEm * kDiamondFontSize) / 2;
    return "<text x=\"" + number(box.x + box.width / 2) + "\" y=\"" + number(baseline) +
           "\" text-anchor=\"middle\" font-size=\"" + number(kDiamondFontSize) + "\" font-weight=\"bold\" fill=\"" +
           colour(box.rgb) + "\">" + escaped(box.text) + "</text>\n";
}

std::string diamond(const LabelDiamondBox& frame, const LabelHazards& hazards)
{
    // Both axes use the width's factor, so the drawing keeps its proportions. The frame's height
    // is expected to follow the drawing's shape.
    const double scale = frame.widthMm / kDiamondFrameWidth;
    std::string out = "<g class=\"nfpa704\" transform=\"translate(" + number(frame.xMm) + " " + number(frame.yMm) +
                      ") scale(" + text::format("%.6g", scale) + ")\" font-family=\"" + kFontFamily + "\">\n";
    // In SVG, later elements paint over earlier ones. The order used here (fills, then lines, then
    // digits, then the strike) keeps the text visible above the coloured parts.
    for (const DiamondPart& part : kDiamondParts) {
        out += "<polygon points=\"";
        // The points are stored as a flat list of x, y pairs. Only the first pair is written
        // without a leading blank.
        for (std::size_t i = 0; i < part.points.size(); i += 2)
            out += text::format("%s%d,%d", i == 0 ? "" : " ", part.points[i], part.points[i + 1]);
        out += "\" fill=\"" + colour(part.rgb) + "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    }
    for (const auto& line : kDiamondLines)
        out += text::format("<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#000000\" stroke-width=\"1\"/>\n",
                            line[0], line[1], line[2], line[3]);
    for (const DiamondText& box : diamondTexts(hazards))
        out += centredText(box);
    // A strike is drawn only when diamondStrike reports one. It is a horizontal line at strike.y
    // from x1 to x2.
    if (const DiamondStrike strike = diamondStrike(hazards); strike.struck)
        out += "<line class=\"strike\" x1=\"" + number(strike.x1) + "\" y1=\"" + number(strike.y) + "\" x2=\"" +
               number(strike.x2) + "\" y2=\"" + number(strike.y) + "\" stroke=\"#000000\" stroke-width=\"" +
               number(kDiamondStrikeWidth) + "\"/>\n";
    out += "</g>\n";
    return out;
}

// The label's drawing in its own millimetres, its top left at (0, 0).
std::string labelBody(const LabelLayout& layout, const LabelContent& content)
{
    std::string out;
    for (const LabelTextBox& box : layout.texts) {
        // Because one user unit is a millimetre, the font size is given in mm. An 11 pt text gets
        // 11 × 25.4 / 72, written as 3.881.
        const std::string size = number(box.fontSizePt * kPointMm);
        const char* weight = box.weight == FontWeight::Bold ? " font-weight=\"bold\"" : "";
        for (const LabelTextLine& line : box.lines)
            out += "<text x=\"" + number(line.xMm) + "\" y=\"" + number(line.baselineMm) + "\" font-size=\"" + size +
                   "\"" + weight + ">" + escaped(line.text) + "</text>\n";
    }
    // The diamond comes after the texts, so it is painted over any text that reaches into its box.
    if (layout.hasDiamond)
        out += diamond(layout.diamond, content.hazards);
    return out;
}

std::string document(double widthMm, double heightMm, const LabelContent& content, const std::string& body)
{
    const std::string width = number(widthMm);
    const std::string height = number(heightMm);
    // The same numbers serve as the size in mm and as the viewBox, which makes one user unit a
    // millimetre. The body's group supplies the font family and black fill that the text elements
    // inherit.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n<title>" +
           escaped(content.title) + "</title>\n<rect width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n<g font-family=\"" + kFontFamily + "\" fill=\"#000000\">\n" + body +
           "</g>\n</svg>\n";
}

} // namespace

std::string labelSvg(const LabelLayout& layout, const LabelContent& content)
{
    return document(layout.widthMm, layout.heightMm, content, labelBody(layout, content));
}

std::string labelPageSvg(const LabelFormat& format, const LabelPlan& plan, int page, const LabelLayout& layout,
                         const LabelContent& content)
{
    const std::string body = labelBody(layout, content);
    std::string out;
    // Labels on other pages are skipped. A page with none of the plan's labels still yields a
    // document holding only the white background.
    for (const PlacedLabel& label : plan.labels) {
        if (label.page != page)
            continue;
        out += "<g class=\"label\" id=\"position-" + text::format("%d", label.position) + "\" transform=\"translate(" +
               number(label.xMm) + " " + number(label.yMm) + ")\">\n" + body + "</g>\n";
    }
    return document(format.pageWidthMm, format.pageHeightMm, content, out);
}

} // namespace report
