#include "report/labelsvg.h"

#include "text/cp1252.h"
#include "text/format.h"

#include <array>

namespace report {

namespace {

constexpr double kDiamondFrameWidth = 118; // the database window's drawing, in its pixels
constexpr double kDiamondFontSize = 12;    // in those pixels: the rating boxes are 15 high
constexpr double kCapHeightEm = 0.716;     // Liberation Sans, as Arial
constexpr const char* kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

// A number as a short attribute value: at most three decimals, no trailing zeros.
std::string number(double value)
{
    std::string text = text::format("%.3f", value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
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
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                out += ' ';
            else
                out += text::toUtf8(std::string_view(&ch, 1));
        }
    }
    return out;
}

struct Part {
    const char* colour;
    std::array<int, 8> points; // four corners, x y, in the frame's pixels
};

// The database window's polygons with its origin (9, 313) taken off.
constexpr std::array<Part, 5> kParts = {{
    {"#ffffff", {58, 0, 113, 55, 58, 110, 3, 55}},  // the whole diamond
    {"#ff0000", {58, 3, 84, 29, 58, 55, 32, 29}},   // flammability
    {"#0000ff", {32, 29, 58, 55, 32, 81, 6, 55}},   // health
    {"#ffff00", {84, 29, 110, 55, 84, 81, 58, 55}}, // instability
    {"#ffffff", {58, 55, 84, 81, 58, 107, 32, 81}}, // special
}};

struct Box {
    double x, y, width, height;
};

std::string centredText(const Box& box, const std::string& text, const char* colour)
{
    const double baseline = box.y + (box.height + kCapHeightEm * kDiamondFontSize) / 2;
    return "<text x=\"" + number(box.x + box.width / 2) + "\" y=\"" + number(baseline) +
           "\" text-anchor=\"middle\" font-size=\"" + number(kDiamondFontSize) + "\" font-weight=\"bold\" fill=\"" +
           colour + "\">" + escaped(text) + "</text>\n";
}

std::string diamond(const LabelDiamondBox& frame, const LabelHazards& hazards)
{
    const double scale = frame.widthMm / kDiamondFrameWidth;
    std::string out = "<g class=\"nfpa704\" transform=\"translate(" + number(frame.xMm) + " " + number(frame.yMm) +
                      ") scale(" + text::format("%.6g", scale) + ")\" font-family=\"" + kFontFamily + "\">\n";
    for (const Part& part : kParts) {
        out += "<polygon points=\"";
        for (std::size_t i = 0; i < part.points.size(); i += 2)
            out += text::format("%s%d,%d", i == 0 ? "" : " ", part.points[i], part.points[i + 1]);
        out += std::string("\" fill=\"") + part.colour + "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    }
    out += "<line x1=\"0\" y1=\"112\" x2=\"57\" y2=\"112\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    out += "<line x1=\"60\" y1=\"112\" x2=\"117\" y2=\"112\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    out += centredText({52, 23, 12, 15}, hazards.flammability, "#000000");
    out += centredText({26, 49, 12, 15}, hazards.health, "#ffffff");
    out += centredText({78, 49, 12, 15}, hazards.instability, "#000000");
    const Box special{41, 74, 35, 15};
    out += centredText(special, hazards.special, "#000000");
    const std::size_t w = hazards.special.rfind('W');
    if (hazards.waterStruck && w != std::string::npos) {
        // The window lays dashes over the W; a line through the W's advance strikes it the same way.
        const double textWidth = textWidthEm(hazards.special, FontWeight::Bold) * kDiamondFontSize;
        const double left =
            special.x + special.width / 2 - textWidth / 2 +
            textWidthEm(std::string_view(hazards.special).substr(0, w), FontWeight::Bold) * kDiamondFontSize;
        const double right = left + textWidthEm("W", FontWeight::Bold) * kDiamondFontSize;
        const double y = special.y + special.height / 2;
        out += "<line class=\"strike\" x1=\"" + number(left) + "\" y1=\"" + number(y) + "\" x2=\"" + number(right) +
               "\" y2=\"" + number(y) + "\" stroke=\"#000000\" stroke-width=\"1.2\"/>\n";
    }
    out += "</g>\n";
    return out;
}

// The label's drawing in its own millimetres, its top left at (0, 0).
std::string labelBody(const LabelLayout& layout, const LabelContent& content)
{
    std::string out;
    for (const LabelTextBox& box : layout.texts) {
        const std::string size = number(box.fontSizePt * kPointMm);
        const char* weight = box.weight == FontWeight::Bold ? " font-weight=\"bold\"" : "";
        for (const LabelTextLine& line : box.lines)
            out += "<text x=\"" + number(line.xMm) + "\" y=\"" + number(line.baselineMm) + "\" font-size=\"" + size +
                   "\"" + weight + ">" + escaped(line.text) + "</text>\n";
    }
    if (layout.hasDiamond)
        out += diamond(layout.diamond, content.hazards);
    return out;
}

std::string document(double widthMm, double heightMm, const LabelContent& content, const std::string& body)
{
    const std::string width = number(widthMm);
    const std::string height = number(heightMm);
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
    for (const PlacedLabel& label : plan.labels) {
        if (label.page != page)
            continue;
        out += "<g class=\"label\" id=\"position-" + text::format("%d", label.position) + "\" transform=\"translate(" +
               number(label.xMm) + " " + number(label.yMm) + ")\">\n" + body + "</g>\n";
    }
    return document(format.pageWidthMm, format.pageHeightMm, content, out);
}

} // namespace report
