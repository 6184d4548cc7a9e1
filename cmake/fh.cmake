# One helper per layer: sources under src/<dir>, tests under tests/<dir>, both found by glob so that
# adding a file needs no edit here.
include(GoogleTest)

function(fh_add_library name dir)
    cmake_parse_arguments(A "" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    foreach(ex IN LISTS A_EXCLUDE)
        list(FILTER srcs EXCLUDE REGEX "${ex}")
    endforeach()
    if(NOT srcs)
        set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    target_compile_options(${name} PRIVATE ${FH_WARNINGS})

    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(tests AND FH_BUILD_TESTS)
        add_executable(${name}_tests ${tests})
        target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${name}_tests PRIVATE ${name} ${A_TEST_DEPS} GTest::gtest GTest::gtest_main)
        target_compile_options(${name}_tests PRIVATE ${FH_WARNINGS})
        target_compile_definitions(${name}_tests PRIVATE
            FH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            FH_BINARY_DIR="${PROJECT_BINARY_DIR}")
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
            PROPERTIES ENVIRONMENT "FH_TEST=1")
    endif()
endfunction()
