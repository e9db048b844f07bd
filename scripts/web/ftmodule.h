/* The FreeType modules of the WebAssembly build: TrueType fonts (the game bundles only those),
   their own hinting or the auto-hinter, and the anti-aliasing renderer. The others are left out
   so that the linker can drop them. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
