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

# The libraries each compile their own. The tests have none: Qt Test defines
# QT_TESTCASE_BUILDDIR per test folder, and a precompiled header is only used by a
# compilation whose macros all match it, so one header could serve one folder at most.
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
