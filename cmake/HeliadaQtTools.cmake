# The Qt tools the build calls or links beside the program, found where Qt
# keeps them (only qmake6 and qtpaths6 are on PATH):
#   HELIADA_ASSISTANT       the help viewer (QT_INSTALL_BINS)
#   HELIADA_QHELPGENERATOR  builds the help collections (QT_INSTALL_LIBEXECS)
find_program(HELIADA_QTPATHS NAMES qtpaths6 qtpaths)
set(qt_bins "")
set(qt_libexecs "")
if(HELIADA_QTPATHS)
  execute_process(COMMAND ${HELIADA_QTPATHS} --query QT_INSTALL_BINS
    OUTPUT_VARIABLE qt_bins OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${HELIADA_QTPATHS} --query QT_INSTALL_LIBEXECS
    OUTPUT_VARIABLE qt_libexecs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
find_program(HELIADA_ASSISTANT NAMES assistant assistant-qt6 HINTS ${qt_bins} NO_DEFAULT_PATH)
find_program(HELIADA_QHELPGENERATOR NAMES qhelpgenerator HINTS ${qt_libexecs} NO_DEFAULT_PATH)
if(NOT HELIADA_ASSISTANT)
  message(WARNING "Qt Assistant not found (Debian: assistant-qt6): the help menu will say so")
endif()
if(NOT HELIADA_QHELPGENERATOR)
  message(WARNING "qhelpgenerator not found (Debian: qt6-documentation-tools): no help collections")
endif()
