# Finds the installed fonts and links them in beside the baked assets.

file(MAKE_DIRECTORY ${QUILLMERE_BAKED_DIR}/fonts)
foreach(font Cabin-Regular.otf Cabin-Italic.otf Cabin-SemiBold.otf Cabin-SemiBoldItalic.otf Vollkorn-Bold.ttf
    NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc)
  find_file(FONT_${font} ${font} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/cabin truetype/vollkorn opentype/noto)
  file(CREATE_LINK ${FONT_${font}} ${QUILLMERE_BAKED_DIR}/fonts/${font} SYMBOLIC COPY_ON_ERROR)
endforeach()
