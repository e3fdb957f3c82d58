find_package(nlohmann_json REQUIRED)
pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET vorbisfile pugixml)
target_link_libraries(platform PRIVATE PkgConfig::SERVICES nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})

# These are loaded on first use, to keep start-up light: the build needs only their headers.
pkg_check_modules(LAZY_SERVICES REQUIRED openal libcurl libcrypto)
target_include_directories(platform SYSTEM PRIVATE ${LAZY_SERVICES_INCLUDE_DIRS})

# In the build tree the game finds its resources through this link, and those that the build makes under generated/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
