# All layers share one precompiled header, built for this otherwise empty target.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(standard_headers PRIVATE fmt::fmt)
target_precompile_headers(standard_headers PRIVATE ${STANDARD_HEADERS})

# Makes a library of src/<folder>, on top of the layer added before it.
macro(add_layer folder)
  string(REPLACE "/" "_" layer ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${layer} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${layer} PUBLIC src)
  target_link_libraries(${layer} PUBLIC ${layer_below})
  target_precompile_headers(${layer} REUSE_FROM standard_headers)
  set(layer_below ${layer})
  list(APPEND layer_folders ${folder})
endmacro()

function(check_layers)
  add_custom_target(layer_check ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src ${layer_folders})
endfunction()
