# Qt's and the standard headers, compiled once for all libraries and once more, with GoogleTest, for all tests.

add_library(vorlex_qt INTERFACE)
target_link_libraries(vorlex_qt INTERFACE Qt6::Quick Qt6::Network nlohmann_json::nlohmann_json)

set(common_headers
    <algorithm> <chrono> <coroutine> <functional> <map> <memory> <mutex> <optional> <ranges> <span> <vector>
    <QColor> <QDateTime> <QDebug> <QDir> <QEasingCurve> <QImage> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem>
    <nlohmann/json_fwd.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

add_library(vorlex_precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(vorlex_precompiled PRIVATE vorlex_qt)
target_precompile_headers(vorlex_precompiled PRIVATE ${common_headers})

add_library(vorlex_test_precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(vorlex_test_precompiled PRIVATE vorlex_qt GTest::gmock)
target_precompile_headers(vorlex_test_precompiled PRIVATE ${common_headers} <QQuickWindow> <gmock/gmock.h>)
