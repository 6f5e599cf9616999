# One folder of src/ is one library: a room.

# A target that only carries precompiled headers for others to reuse.
function(quillory_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(QUILLORY_CORE_HEADERS
    <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QPointer> <QRegularExpression>
    <QStringList> <QTimer> <QUrl> <QVariant> <algorithm> <functional> <memory> <optional> <vector>)
set(QUILLORY_WIDGET_HEADERS ${QUILLORY_CORE_HEADERS}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu>
    <QPainter> <QPushButton> <QTableView> <QTextEdit>)

quillory_precompile(precompiled_core HEADERS ${QUILLORY_CORE_HEADERS} USES Qt6::Core)
quillory_precompile(precompiled_widgets HEADERS ${QUILLORY_WIDGET_HEADERS} USES Qt6::Widgets)

# quillory_room(<name> [NO_WIDGETS] SOURCES <files>... USES <lower rooms and libraries>...)
function(quillory_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_WIDGETS" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_NO_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM precompiled_core)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled_widgets)
    endif()
endfunction()
