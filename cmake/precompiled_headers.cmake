# Precompiled headers: only outside headers (the standard library, Qt, QCoro, nlohmann/json),
# never our own, so a header of ours that forgets an include still fails to compile and every
# warning in our code is still reported. GCC checks that a target's macros match the
# precompiled header's (-Winvalid-pch is on, and an error under CORVANE_WERROR).

set(CORVANE_PCH_CORE
  <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <utility> <variant> <vector>
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>
  <qcoro/qcorotask.h> <nlohmann/json.hpp>)
set(CORVANE_PCH_GUI <QColor> <QFont> <QPainter> <QAbstractListModel>)

# The libraries each compile their own. The tests share two, one for tests of the window's
# code and one for the rest: a precompiled header serves only compilations whose macros match
# the ones it was made with, and Qt Test's headers read QT_WIDGETS_LIB and QT_GUI_LIB.
function(corvane_precompile_headers TARGET)
  if(NOT CORVANE_PRECOMPILE_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  target_precompile_headers(${TARGET} PRIVATE ${CORVANE_PCH_CORE})
  if(ARG_GUI)
    target_precompile_headers(${TARGET} PRIVATE ${CORVANE_PCH_GUI})
  endif()
endfunction()

# corvane_precompile_test_headers(<target> GUI|CORE): the first test of each kind compiles the
# header, and every later one reuses it.
function(corvane_precompile_test_headers TARGET KIND)
  if(NOT CORVANE_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY CORVANE_TEST_PCH_${KIND})
  if(owner)
    target_precompile_headers(${TARGET} REUSE_FROM ${owner})
    return()
  endif()
  target_precompile_headers(${TARGET} PRIVATE ${CORVANE_PCH_CORE} <QTest> <QSignalSpy>)
  if(KIND STREQUAL "GUI")
    target_precompile_headers(${TARGET} PRIVATE ${CORVANE_PCH_GUI})
  endif()
  set_property(GLOBAL PROPERTY CORVANE_TEST_PCH_${KIND} ${TARGET})
endfunction()
