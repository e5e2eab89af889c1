# The `sprites` target draws every picture of assets/art/sprites.json into
# ${VANTORELS_SPRITES_DIR}; scripts/build-sprites redraws only what changed, in parallel.
# Targets that show pictures depend on it.
file(GLOB sprite_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/art/*.mjs)
set(sprites_stamp ${VANTORELS_SPRITES_DIR}/.stamp)
add_custom_command(
    OUTPUT ${sprites_stamp}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-sprites --out ${VANTORELS_SPRITES_DIR} --stamp ${sprites_stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/sprites.json
            ${PROJECT_SOURCE_DIR}/assets/art/theme.json
            ${PROJECT_SOURCE_DIR}/tools/art/package-lock.json
            ${PROJECT_SOURCE_DIR}/scripts/build-sprites
            ${sprite_tools}
    COMMENT "Drawing the pictures (scripts/build-sprites)"
    VERBATIM)
add_custom_target(sprites DEPENDS ${sprites_stamp})
