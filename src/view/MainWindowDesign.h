#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <string_view>

namespace arvenna {

// The controls of the main window that the logic knows by name.
enum class ControlId {
    Window,  // the main window's client area
    Info,    // side panel: palette, village button, status labels
    Label0,  // status labels Label(0)..Label(3)
    Label1,
    Label2,
    Label3,
    Terrains,      // the palette surface
    TerrainMark,   // the frame around the chosen palette entry
    CmdIndian,     // village mode toggle
    MapContainer,  // clips the map surface
    Map,           // the map surface
    Selected,      // the map cursor frame
    HScroll1,
    VScroll1,
};

struct ControlDesign {
    ControlId id;
    ControlId container;
    QRect geometry;  // pixels, inside the container
    std::string_view tag;
    std::string_view caption;
};

// The client area of the main window, below its menu bar.
constexpr QSize MainWindowClientSize{668, 486};
constexpr std::string_view MainWindowCaption = "Arvenna MapEditor";

// The window as designed, in design order: every container comes before the
// controls inside it.
constexpr std::array<ControlDesign, 13> MainWindowDesign = {{
    {ControlId::Info, ControlId::Window, QRect(580, 4, 89, 481), "HMOVE;VRESIZE;", ""},
    {ControlId::Label1, ControlId::Info, QRect(4, 4, 81, 13), "",
     QT_TRANSLATE_NOOP("MainWindowDesign", "Size(%WIDTH%,%HEIGHT%)")},
    {ControlId::Label0, ControlId::Info, QRect(4, 20, 77, 17), "", "(%X,%Y)"},
    {ControlId::Terrains, ControlId::Info, QRect(0, 52, 85, 292), "", ""},
    {ControlId::TerrainMark, ControlId::Terrains, QRect(0, 0, 40, 40), "", ""},
    {ControlId::Label2, ControlId::Info, QRect(4, 344, 73, 17), "", "%TERRAIN%"},
    {ControlId::CmdIndian, ControlId::Info, QRect(4, 368, 73, 29), "",
     QT_TRANSLATE_NOOP("MainWindowDesign", "Indian Village")},
    {ControlId::Label3, ControlId::Info, QRect(4, 404, 73, 57), "", "%SELTERRAIN%"},
    {ControlId::MapContainer, ControlId::Window, QRect(8, 4, 561, 481), "RESIZE;", ""},
    {ControlId::Map, ControlId::MapContainer, QRect(0, 0, 525, 453), "", ""},
    {ControlId::Selected, ControlId::Map, QRect(256, 212, 33, 33), "FREEZE", ""},
    {ControlId::HScroll1, ControlId::MapContainer, QRect(0, 460, 537, 17), "HRESIZE;VMOVE;", ""},
    {ControlId::VScroll1, ControlId::MapContainer, QRect(540, 0, 17, 457), "VRESIZE;HMOVE;", ""},
}};

// A caption or tag of the design as the controls hold it.
inline QString DesignText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A control's caption in the language of the interface (the design's texts
// are literals, so their data ends in a null).
inline QString DesignCaption(std::string_view caption)
{
    return QCoreApplication::translate("MainWindowDesign", caption.data());
}

constexpr const ControlDesign& DesignOf(ControlId id)
{
    for (const ControlDesign& control : MainWindowDesign) {
        if (control.id == id)
            return control;
    }
    return MainWindowDesign[0];
}

// The status labels in index order, Label(0)..Label(3).
constexpr std::array<ControlId, 4> StatusLabels = {ControlId::Label0, ControlId::Label1, ControlId::Label2,
                                                   ControlId::Label3};

// Pixels between palette cells, and the inset of a picture inside its cell.
constexpr int PaletteCellPitch = 36;
constexpr int PalettePictureInset = 4;

}  // namespace arvenna
