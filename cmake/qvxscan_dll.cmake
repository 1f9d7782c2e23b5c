# The wizard: every wizard folder's object library goes into qvxscan.dll (with the library entry of
# core/entry/) and into qvxscan_static, the archive that test programs link instead of the DLL.
get_property(qvx_wizard_libs GLOBAL PROPERTY QVX_WIZARD_OBJECTS)
set(qvx_wizard_objects "")
foreach(lib ${qvx_wizard_libs})
    list(APPEND qvx_wizard_objects $<TARGET_OBJECTS:${lib}>)
endforeach()

if(qvx_wizard_libs)
    add_library(qvxscan_static STATIC ${qvx_wizard_objects})
    target_link_libraries(qvxscan_static PUBLIC ${qvx_wizard_libs})
    # Programs linking the archive call the exported classes directly, not through the DLL's imports.
    target_compile_definitions(qvxscan_static INTERFACE QVXSCAN_STATIC)
endif()

file(GLOB qvx_entry_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/entry/*.cpp ${CMAKE_SOURCE_DIR}/core/entry/*.def)
if(qvx_entry_sources)
    add_library(qvxscan SHARED ${qvx_entry_sources} ${qvx_wizard_objects})
    target_link_libraries(qvxscan PRIVATE ${qvx_wizard_libs})
    # The .def file names the OLE server's stdcall entries plainly; in 32 bits the linker matches them to
    # their decorated symbols, and is told so, which it otherwise warns about.
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_link_options(qvxscan PRIVATE -Wl,--enable-stdcall-fixup)
    endif()
endif()
