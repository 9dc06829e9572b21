# The program's pictures are drawn as SVG files and rendered to PNG files at build time,
# so that the program needs no SVG support of the toolkit at run time.
find_program(VELMORA_RSVG_CONVERT rsvg-convert REQUIRED)

# velmora_render_svg(<svg> <png> <side>)
# A build rule that renders the drawing as a square picture of <side> pixels.
function(velmora_render_svg svg png side)
  add_custom_command(OUTPUT ${png}
    COMMAND ${VELMORA_RSVG_CONVERT} --width=${side} --height=${side} --keep-aspect-ratio
            --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${svg} at ${side} px"
    VERBATIM)
endfunction()

# velmora_icon_resources(<target> <name> <svg folder> SIZES <side>...)
# Renders every SVG of the folder at each side and compiles the pictures into the target
# as the resource <name>, one folder per drawing: :/<name>/<drawing>/<side>.png. The
# code loads it with Q_INIT_RESOURCE(<name>).
function(velmora_icon_resources target name folder)
  cmake_parse_arguments(ARG "" "" "SIZES" ${ARGN})
  file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(entries "")
  foreach(svg ${drawings})
    get_filename_component(drawing ${svg} NAME_WE)
    foreach(side ${ARG_SIZES})
      set(png ${out}/${drawing}/${side}.png)
      velmora_render_svg(${svg} ${png} ${side})
      string(APPEND entries "    <file>${drawing}/${side}.png</file>\n")
    endforeach()
  endforeach()
  set(qrc ${out}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/${name}\">\n${entries}  </qresource>\n</RCC>\n")
  qt_add_resources(compiled ${qrc})
  target_sources(${target} PRIVATE ${compiled})
endfunction()

# velmora_windows_icon(<svg> <ico> SIZES <side>...)
# A build rule for an icon file of a Windows executable with the drawing at each side.
# The largest side goes in as PNG, the others as bitmaps, as the system expects.
function(velmora_windows_icon svg ico)
  cmake_parse_arguments(ARG "" "" "SIZES" ${ARGN})
  find_program(VELMORA_ICOTOOL icotool REQUIRED)
  get_filename_component(drawing ${svg} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${drawing}_ico)
  list(SORT ARG_SIZES COMPARE NATURAL)
  list(POP_BACK ARG_SIZES largest)
  set(pictures "")
  foreach(side ${ARG_SIZES} ${largest})
    set(png ${out}/${side}.png)
    velmora_render_svg(${svg} ${png} ${side})
    list(APPEND pictures ${png})
  endforeach()
  list(POP_BACK pictures largest_png)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${VELMORA_ICOTOOL} --create --output=${ico} ${pictures} --raw=${largest_png}
    DEPENDS ${pictures} ${largest_png}
    COMMENT "Making ${ico}"
    VERBATIM)
endfunction()
