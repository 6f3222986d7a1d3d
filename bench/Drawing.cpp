// Drawing a screen-like view tree at 2x (a title, form rows of labels and bordered fields over hairline
// dividers, tinted icons, rounded buttons with titles), beside cairo drawing the same rectangles, rounded
// paths, glyphs and SVG icons straight from a list made once from the laid-out tree.
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <variant>
#include <vector>

#include "Platform/CoreText/TextLayout.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Views/UIImageView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "bench/Anchors.hpp"
#include "testing/SystemFonts.hpp"

namespace {

using CoreGraphics::CGColor;
using UIKit::CGFloat;
using UIKit::CGPoint;
using UIKit::CGRect;
using UIKit::UIColor;
using UIKit::UIFont;
using UIKit::UIView;

// Draws one fixed screen in two ways and times both. The screen function builds and lays out the
// view tree; viewTree renders that tree through the image renderer, while collect flattens it into
// a list of items that drawDirectly replays on a bare cairo context. Building the tree and the
// list stays outside the timed loops. Both sides work in points and share this scale, so a
// half-point line is one pixel wide.
constexpr CGFloat scale = 2;
// The 24 by 24 view box matches the icon's frame in points. The black here never shows, since the
// icon is drawn as a template in the tint colour.
constexpr const char* iconSVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M2 12c3-5 7-7 10-7s7 2 10 7c-3 5-7 )"
    R"(7-10 7s-7-2-10-7z" fill="none" stroke="#000" stroke-width="2"/><circle cx="12" cy="12" r="3"/></svg>)";

// Writes the SVG on the first call only. The stream is a temporary, so the file is flushed and
// closed before its path is returned.
const std::filesystem::path& iconFile() {
    static const auto file = [] {
        auto path = std::filesystem::temp_directory_path() / "bench-drawing-eye.svg";
        std::ofstream(path) << iconSVG;
        return path;
    }();
    return file;
}

// Rows start at y = 120 and step by 84, so six of them end at 624, where the first button goes;
// the second sits at 684 and ends at 732, inside the height of 844.
std::shared_ptr<UIView> screen() {
    UIFont body("DejaVuSans", "DejaVu Sans", 17, Testing::dejaVuSans);
    UIFont bold("DejaVuSans-Bold", "DejaVu Sans", 28, Testing::dejaVuSansBold);
    auto root = UIView::create({0, 0, 390, 844});
    root->setBackgroundColor(UIColor::white());
    auto title = UIKit::UILabel::create({20, 60, 350, 40});
    title->setFont(bold);
    title->setText("Create your account");
    root->addSubview(title);
    CGFloat y = 120;
    for (const char* name : {"Email", "Username", "Password", "First name", "Last name", "Phone"}) {
        auto caption = UIKit::UILabel::create({20, y, 350, 22});
        caption->setFont(body.withSize(13));
        caption->setTextColor(UIColor(0.4, 0.4, 0.45, 1));
        caption->setText(name);
        root->addSubview(caption);
        auto field = UIKit::UITextField::create({20, y + 24, 310, 40});
        field->setFont(body);
        field->setBorderStyle(UIKit::UITextField::BorderStyle::line);
        field->setPlaceholder(std::string("Your ") + name);
        root->addSubview(field);
        auto icon = UIKit::UIImageView::create(
            UIKit::UIImage("Icon/Eye", {24, 24}, iconFile().string(), UIKit::UIImage::RenderingMode::alwaysTemplate));
        icon->setFrame({338, y + 32, 24, 24});
        icon->setTintColor(UIColor(0.1, 0.4, 0.9, 1));
        root->addSubview(icon);
        auto divider = UIView::create({20, y + 72, 350, 0.5});
        divider->setBackgroundColor(UIColor(0.9, 0.9, 0.92, 1));
        root->addSubview(divider);
        y += 84;
    }
    for (const char* label : {"Sign up", "I have an account"}) {
        auto button = UIKit::UIButton::create({20, y, 350, 48});
        button->setBackgroundColor(UIColor(0.07, 0.07, 0.2, 1));
        button->layer()->cornerRadius = 8;
        button->titleLabel()->setFont(body);
        button->setTitle(label, UIKit::UIControl::State::normal);
        root->addSubview(button);
        y += 60;
    }
    // Layout must come before collect, which reads bounds and frames as they stand.
    root->layoutIfNeeded();
    return root;
}

// What the anchor draws, in points of the screen.
struct Fill {
    CGRect rect;
    CGFloat radius;
    CGColor color;
};
struct Stroke {
    CGRect rect;
    CGColor color;
};
// One run of glyphs in a single font, with positions already absolute on the screen. The face is
// borrowed from the cache in faceOf.
struct Glyphs {
    cairo_font_face_t* face;
    CGFloat size;
    std::vector<cairo_glyph_t> glyphs;
    CGColor color;
};
struct Icon {
    RsvgHandle* handle;
    CGRect rect;
    CGColor tint;
};
using Item = std::variant<Fill, Stroke, Glyphs, Icon>;

// Opens each font file once and keeps its face for the life of the process, so items can hold
// plain pointers. The reference into the map lets the new face be stored in the entry just looked
// up.
cairo_font_face_t* faceOf(const std::string& file) {
    static std::map<std::string, cairo_font_face_t*> faces;
    static FT_Library library = [] {
        FT_Library made;
        FT_Init_FreeType(&made);
        return made;
    }();
    auto& face = faces[file];
    if (!face) {
        FT_Face ftFace;
        FT_New_Face(library, file.c_str(), 0, &ftFace);
        face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }
    return face;
}

// Adds one item per run, as the font can change between runs. A glyph's place is the sum of the
// text origin, the line's baseline origin and its position in the run.
void addText(std::vector<Item>& items, const CoreText::TextLayout& layout, CGPoint origin, const CGColor& color) {
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            Glyphs glyphs{faceOf(run.font.file), run.font.pointSize, {}, color};
            for (std::size_t i = 0; i < run.glyphs.size(); ++i)
                glyphs.glyphs.push_back({run.glyphs[i], origin.x + line.baselineOrigin.x + run.positions[i].x,
                                         origin.y + line.baselineOrigin.y + run.positions[i].y});
            items.push_back(std::move(glyphs));
        }
    }
}

// Walks the tree depth first, adding a view before its subviews so that children paint over
// parents. The offset is the view's origin on the screen: the first field, at {20, 144} in the
// root, gets that offset and the frame {20, 144, 310, 40}.
void collect(const UIView& view, CGPoint offset, std::vector<Item>& items) {
    auto frame = view.bounds().offsetBy(offset.x, offset.y);
    if (view.backgroundColor())
        items.push_back(Fill{frame, view.layer()->cornerRadius, view.backgroundColor()->cgColor()});
    if (auto* label = dynamic_cast<const UIKit::UILabel*>(&view); label && label->text()) {
        auto layout = label->textLayout();
        // Centres the text block vertically: a layout 20 high in a label from y = 120 to 142
        // starts at 131 - 10 = 121.
        addText(items, layout, {frame.minX(), frame.midY() - layout.size.height / 2}, label->textColor().cgColor());
    } else if (auto* field = dynamic_cast<const UIKit::UITextField*>(&view)) {
        // A stroke is centred on its path, so insetting by half of the 0.5 width keeps the
        // border's outer edge on the frame.
        items.push_back(Stroke{frame.insetBy(0.25, 0.25), {0, 0, 0, 1}});
        // The placeholder is what shows, because screen gives the fields no text.
        auto layout = field->placeholderLayout();
        auto origin = field->textOrigin(layout);
        addText(items, layout, {frame.minX() + origin.x, frame.minY() + origin.y},
                {60.0 / 255, 60.0 / 255, 67.0 / 255, 0.3});
    } else if (auto* icon = dynamic_cast<const UIKit::UIImageView*>(&view); icon && icon->image()) {
        // The SVG is parsed here, ahead of the timed loop, which then pays only for rendering it.
        items.push_back(Icon{rsvg_handle_new_from_file(icon->image()->file().c_str(), nullptr), frame,
                             icon->tintColor().cgColor()});
    }
    for (const auto& subview : view.subviews())
        collect(*subview, {frame.minX() + subview->frame().origin.x, frame.minY() + subview->frame().origin.y}, items);
}

// Only adds the path; the caller fills or strokes it. With y pointing down, the arcs run clockwise
// from the top right corner, and cairo joins them with the straight edges. For the first button,
// {20, 624, 350, 48} with radius 8, the first arc is centred at (362, 632).
void roundedRect(cairo_t* cr, const CGRect& r, CGFloat radius) {
    if (radius <= 0) return cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
    // Keeps the first arc from being joined by a line to an earlier current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.maxX() - radius, r.minY() + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr, r.maxX() - radius, r.maxY() - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr, r.minX() + radius, r.maxY() - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, r.minX() + radius, r.minY() + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

// Replays the items in list order, which is the painting order. Each branch sets its own colour,
// since the context keeps its source from one item to the next.
void drawDirectly(const std::vector<Item>& items, cairo_t* cr) {
    for (const auto& item : items) {
        if (auto* fill = std::get_if<Fill>(&item)) {
            cairo_set_source_rgba(cr, fill->color.red, fill->color.green, fill->color.blue, fill->color.alpha);
            roundedRect(cr, fill->rect, fill->radius);
            cairo_fill(cr);
        } else if (auto* stroke = std::get_if<Stroke>(&item)) {
            cairo_set_source_rgba(cr, stroke->color.red, stroke->color.green, stroke->color.blue, stroke->color.alpha);
            cairo_set_line_width(cr, 0.5);
            roundedRect(cr, stroke->rect, 0);
            cairo_stroke(cr);
        } else if (auto* text = std::get_if<Glyphs>(&item)) {
            cairo_set_font_face(cr, text->face);
            cairo_set_font_size(cr, text->size);
            cairo_set_source_rgba(cr, text->color.red, text->color.green, text->color.blue, text->color.alpha);
            cairo_show_glyphs(cr, text->glyphs.data(), static_cast<int>(text->glyphs.size()));
        } else if (auto* icon = std::get_if<Icon>(&item)) {
            // The icon is rendered into a temporary group whose alpha then serves as a mask for
            // the tint, so the SVG's own colours are dropped. The popped pattern belongs to the
            // caller and must be destroyed for each icon.
            cairo_push_group(cr);
            RsvgRectangle viewport{icon->rect.minX(), icon->rect.minY(), icon->rect.width(), icon->rect.height()};
            rsvg_handle_render_document(icon->handle, cr, &viewport, nullptr);
            auto* mask = cairo_pop_group(cr);
            cairo_set_source_rgba(cr, icon->tint.red, icon->tint.green, icon->tint.blue, icon->tint.alpha);
            cairo_mask(cr, mask);
            cairo_pattern_destroy(mask);
        }
    }
}

void cairoDirect(benchmark::State& state) {
    auto root = screen();
    std::vector<Item> items;
    collect(*root, {}, items);
    for (auto _ : state) {
        // 390 x 844 points at scale 2. Change these numbers together with the root's size in
        // screen and with the scale. A new surface per iteration puts its allocation in the
        // measured time.
        auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 780, 1688);
        auto* cr = cairo_create(surface);
        cairo_scale(cr, scale, scale);
        drawDirectly(items, cr);
        // Cairo requires a flush before the pixels are read directly.
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(cairoDirect)->Unit(benchmark::kMillisecond);

// The tree and renderer are made once; each iteration produces a new image of the same unchanged
// tree, as the anchor makes a new surface each time.
void viewTree(benchmark::State& state) {
    auto root = screen();
    UIKit::UIGraphicsImageRenderer renderer(root->bounds().size, {scale});
    for (auto _ : state) {
        auto image = renderer.image([&](const auto&) { root->drawHierarchy(root->bounds(), false); });
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(viewTree)->Unit(benchmark::kMillisecond);
BENCH_ANCHOR(viewTree, cairoDirect);

}  // namespace
