# Fails when a folder of src/ includes a header of a folder above it.
#   cmake -DSOURCE_DIR=<repo>/src -P check_layers.cmake
# The layers, lowest first: each folder may include its own headers and
# those of the folders before it, never one after it. This is the order of
# design.md's arrows inside the game layer, made checkable.
set(NAL_LAYERS wire engine common levels presentation player circuits construction game content app)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "check_layers: pass -DSOURCE_DIR=<src folder>")
endif()

set(violations "")
foreach(folder ${NAL_LAYERS})
    list(FIND NAL_LAYERS ${folder} rank)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(path ${files})
        file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" target "${line}")
            list(FIND NAL_LAYERS ${target} target_rank)
            if(target_rank GREATER rank)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
                string(APPEND violations "  src/${shown}: ${line} (${folder} is below ${target})\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "includes against the layers (${NAL_LAYERS}):\n${violations}")
endif()
message(STATUS "every folder of src/ includes only its own layer and those below")
