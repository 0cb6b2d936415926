#pragma once

#include <QChar>

namespace corvane {

// The glyphs of the icon font that the window draws, named as the font names them; the value
// is the glyph's code point.
enum class IconGlyph : char16_t {
    // Tabs, outline (normal) and filled (selected).
    bluetooth = 0xE1A7,
    bluetoothConnected = 0xE1A8,
    bookmarkBorder = 0xE867,
    bookmark = 0xE866,
    toggleOff = 0xE9F5,
    toggleOn = 0xE9F6,
    listAlt = 0xE0EE,
    assignment = 0xE85D,
    playCircleOutline = 0xE039,
    playCircleFilled = 0xE038,
    insertChartOutlined = 0xE26A,
    insertChart = 0xE24B,
    subject = 0xE8D2,
    article = 0xEF42,
    settings = 0xE8B8,
    settingsApplications = 0xE8B9,
    // Tones.
    info = 0xE88E,
    checkCircle = 0xE86C,
    warning = 0xE002,
    error = 0xE000,
    // Controls.
    close = 0xE5CD,
    check = 0xE5CA,
    inbox = 0xE156,
    powerSettingsNew = 0xE8AC,
    chevronRight = 0xE5CC,
    arrowForward = 0xE5C8,
    playArrow = 0xE037,
    stop = 0xE047,
    lock = 0xE897,
    // Logs and diagnostics.
    search = 0xE8B6,
    verticalAlignBottom = 0xE258,
    pause = 0xE034,
    share = 0xE80D,
    delete_ = 0xE872, // "delete"
    filterAltOff = 0xEB32,
    help = 0xE887,
    monitorHeart = 0xEAA2,
    arrowBack = 0xE5C4,
    systemUpdate = 0xE62A,
    usb = 0xE1E0,
    remove = 0xE15B,
    priorityHigh = 0xE645,
    arrowDownward = 0xE5DB,
    linkOff = 0xE16F,
    shield = 0xE9E0,
    // The connection tab and its firmware update card.
    refresh = 0xE5D5,
    settingsInputAntenna = 0xE8BF,
    history = 0xE889,
    block = 0xE14B,
    update = 0xE923,
    waves = 0xE176,
    showChart = 0xE6E1,
    // The run bar.
    bolt = 0xEA0B,
    hourglassTop = 0xEA5B,
    // Direct control and the program tabs.
    touchApp = 0xE913,
    fiberManualRecord = 0xE061,
    radioButtonUnchecked = 0xE836,
    radioButtonChecked = 0xE837,
    moreVert = 0xE5D4,
    flashOn = 0xE3E7,
    replay = 0xE042,
    restartAlt = 0xF053, // a circular arrow: back to the start
    checkBox = 0xE834,
    checkBoxOutlineBlank = 0xE835,
    // The kinds of program, and the program and run tabs.
    stackedLineChart = 0xF22B,
    stairs = 0xF1A9,
    timer = 0xE425,
    batteryChargingFull = 0xE1A3,
    speed = 0xE9E4,
    deviceThermostat = 0xE1FF,
    gridOn = 0xE3EC,
    eco = 0xEA35,
    panTool = 0xE925,
    tune = 0xE429,
    schedule = 0xE8B5,
    trendingUp = 0xE8E5,
    trendingDown = 0xE8E3,
    unfoldMore = 0xE5D7, // up-and-down arrows
    dragHandle = 0xE25D, // two bars: an equals sign
    swapVert = 0xE8D5,
    compareArrows = 0xE915,
    memory = 0xE322, // a chip
    barChart = 0xE26B,
    arrowDropDown = 0xE5C5,
    // The profiles tab.
    add = 0xE145,
    edit = 0xE3C9,
    syncProblem = 0xE629,
    fiberNew = 0xE05E,
};

inline QChar glyphChar(IconGlyph glyph)
{
    return QChar(char16_t(glyph));
}

} // namespace corvane
