# The kinds of target that the project is made of. Each function takes
#
#   SOURCES ...   headers and sources
#   LINK ...      what it stands on; a folder links only folders above it
#   OPTIMIZED     per-pixel or per-sample code, too slow to use unoptimised even while debugging

include(GoogleTest)

# Three precompiled headers, each a superset of the one before. A target gets the largest that its LINK line brings.
function(_zib_add_pch level)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT pch.cpp CONTENT "")
    add_library(zib_pch${level} OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
    target_link_libraries(zib_pch${level} PRIVATE nlohmann_json::nlohmann_json ${arg_LINK})
    target_precompile_headers(zib_pch${level} PRIVATE ${arg_HEADERS})
    set_target_properties(zib_pch${level} PROPERTIES AUTOMOC OFF)
endfunction()
set(_core <QDebug> <QObject> <QPointer> <QUrl> <QVariant> <nlohmann/json.hpp>)
set(_quick ${_core} <QAbstractListModel> <QImage> <QQmlEngine> <QQuickItem> <any> <coroutine>)
_zib_add_pch(1 HEADERS ${_core} LINK Qt6::Core)
_zib_add_pch(2 HEADERS ${_quick} LINK Qt6::Quick)
_zib_add_pch(3 HEADERS ${_quick} <QQuickWindow> <gmock/gmock.h> <gtest/gtest.h> LINK Qt6::Quick GTest::gmock)

function(_zib_set_up target)
    cmake_parse_arguments(arg "OPTIMIZED" "" "SOURCES;LINK" ${ARGN})
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_LINK})

    set(levels 0)
    set(modules "")
    foreach(library IN LISTS arg_LINK)
        if(library STREQUAL "GTest::gmock")
            list(APPEND levels 3)
        elseif(library STREQUAL "Qt6::Quick")
            list(APPEND levels 2)
        elseif(library STREQUAL "nlohmann_json::nlohmann_json")
            list(APPEND levels 1)
        elseif(library MATCHES "^zib_")
            get_property(level TARGET ${library} PROPERTY ZIB_PCH_LEVEL)
            get_property(inherited TARGET ${library} PROPERTY ZIB_MODULES)
            list(APPEND levels ${level})
            list(APPEND modules ${inherited})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES modules)
    list(SORT levels)
    list(GET levels -1 level)
    set_target_properties(${target} PROPERTIES ZIB_PCH_LEVEL ${level} ZIB_MODULES "${modules}")

    if(arg_OPTIMIZED)
        target_compile_options(${target} PRIVATE -O2)
    elseif(level GREATER 0)
        target_precompile_headers(${target} REUSE_FROM zib_pch${level})
    endif()
endfunction()

function(zib_add_library target)
    add_library(${target} STATIC)
    _zib_set_up(${target} ${ARGN})
endfunction()

# A library that is also the QML module URI, with QML_FILES and RESOURCES. A file "art/cat.svg" of the module
# Zib.Room is "qrc:/qt/qml/Zib/Room/art/cat.svg".
function(zib_add_module target)
    cmake_parse_arguments(arg "OPTIMIZED" "URI" "SOURCES;LINK;QML_FILES;RESOURCES" ${ARGN})
    if(arg_OPTIMIZED)
        set(optimized OPTIMIZED)
    endif()
    zib_add_library(${target} ${optimized} SOURCES ${arg_SOURCES} LINK Qt6::Quick ${arg_LINK})

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    foreach(file IN LISTS arg_QML_FILES)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    set(dependencies QtQuick)
    get_property(modules TARGET ${target} PROPERTY ZIB_MODULES)
    foreach(module IN LISTS modules)
        get_property(uri TARGET ${module} PROPERTY QT_QML_MODULE_URI)
        list(APPEND dependencies ${uri})
    endforeach()
    set_property(TARGET ${target} APPEND PROPERTY ZIB_MODULES ${target})

    # QML is compiled to byte code with the program, which spares each start compiling it again. Byte code behaves as
    # QML compiled at run time does: the C++ that Qt 6.4 could make of some bindings does not always.
    set_property(TARGET ${target} PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES ${dependencies} QML_FILES ${arg_QML_FILES} RESOURCES ${arg_RESOURCES})
endfunction()

# A program, with the plugin of every QML module that it links.
function(zib_add_program target)
    add_executable(${target})
    _zib_set_up(${target} ${ARGN})
    get_property(plugins TARGET ${target} PROPERTY ZIB_MODULES)
    list(TRANSFORM plugins APPEND plugin)
    target_link_libraries(${target} PRIVATE ${plugins})
    if(ZIB_SANITIZE MATCHES address)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp)
    endif()
endfunction()

# A GoogleTest program. SERIAL is for tests that start several real apps and need the machine to themselves.
# PROGRAMS names the programs that it starts.
function(zib_add_test target)
    cmake_parse_arguments(arg "SERIAL" "" "SOURCES;LINK;PROGRAMS" ${ARGN})
    zib_add_program(${target} SOURCES ${arg_SOURCES} LINK zib_test_main ${arg_LINK})
    if(arg_PROGRAMS)
        add_dependencies(${target} ${arg_PROGRAMS})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600 RUN_SERIAL ${arg_SERIAL})
endfunction()

# A program that measures something and prints its figures as one JSON object on its last line. ./bench runs them all.
add_custom_target(benches)
function(zib_add_bench target)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK;PROGRAMS" ${ARGN})
    zib_add_program(${target} SOURCES ${arg_SOURCES} LINK ${arg_LINK})
    add_dependencies(benches ${target})
    if(arg_PROGRAMS)
        add_dependencies(${target} ${arg_PROGRAMS})
    endif()
endfunction()
