# The rasterising benchmark draws through the desktop backend's software renderer.
target_link_libraries(ui_bench PRIVATE platform_sdl)
