// The right-button popup menus of the model views, one per program family; the first popup
// of each is the one shown.

MENU VIEW_POPUP_MENU
BEGIN
    POPUP "Model View Operations"
    BEGIN
        MENUITEM "Recall Last &Dialog...\tCtrl-D", 950
        MENUITEM "S&ave or Recall Views...", 5624
        MENUITEM "Graphic Editing &Toolbar\tCtrl-G", 5618
        MENUITEM "Toggle Drawing &Grid", 3601
        MENUITEM "Draw &Members...", 3602
        MENUITEM "Draw &Plates...", 3608
        MENUITEM "Draw &Wall Panels...", 3598
        POPUP "Create &Loads"
        BEGIN
            MENUITEM "&Joint Load...", 3614
            MENUITEM "&Point Load...", 3606
            MENUITEM "&Distributed Load...", 3605
            MENUITEM "&Area (Member) Load...", 3623
            MENUITEM "&Surface (Plate) Load...", 3610
            MENUITEM "&Surface (Wall Panel) Load...", 3597
            MENUITEM "&Moving Load...", 681
        END
        POPUP "&Select"
        BEGIN
            MENUITEM "&All\tCtrl-A", 5700
            MENUITEM "&Box", 5702
            MENUITEM "&Polygon", 5704
            MENUITEM "&Line", 5706
            MENUITEM "&Invert\tCtrl-I", 5708
            MENUITEM "&Joint Data", 5721
            MENUITEM "&Member Data", 5722
            MENUITEM "Pla&te Data", 5723
            MENUITEM "&Wall Panel Data", 5730
            MENUITEM "S&olid Data", 5729
            MENUITEM "&Coordinate Data", 5724
            MENUITEM "Criteria &Dialog..", 5709
        END
        POPUP "&Unselect"
        BEGIN
            MENUITEM "&All\tCtrl-U", 5701
            MENUITEM "&Box", 5703
            MENUITEM "&Polygon", 5705
            MENUITEM "&Line", 5707
            MENUITEM "&Joint Data", 5721
            MENUITEM "&Member Data", 5722
            MENUITEM "Pla&te Data", 5723
            MENUITEM "&Wall Panel Data", 5730
            MENUITEM "S&olid Data", 5729
            MENUITEM "&Coordinate Data", 5724
            MENUITEM "Criteria &Dialog..", 5709
        END
        MENUITEM "Loc&k\tCtrl-L", 5710
        MENUITEM "Sav&e or Recall Selection States...", 5712
        POPUP "&Relabel Selected"
        BEGIN
            MENUITEM "ReLabel Selected &Joints...", 5510
            MENUITEM "ReLabel Selected &Members...", 5511
            MENUITEM "ReLabel Selected &Plates...", 5512
            MENUITEM "ReLabel Selected &Wall Panels...", 5514
            MENUITEM "ReLabel Selected &Solids...", 5513
        END
        POPUP "Modif&y"
        BEGIN
            MENUITEM "&Edit Drawing Grid...", 3600
            MENUITEM "&Boundaries...", 3613
            MENUITEM "&Members...", 3603
            MENUITEM "Design P&arameters...", 3604
            MENUITEM "&Split Members...", 3607
            MENUITEM "&Plates...", 3609
            MENUITEM "&Wall Panels...", 3599
            MENUITEM "Submesh &Quads...", 3611
            MENUITEM "Submesh &Tris...", 3612
            MENUITEM "Mo&ve...", 3615
            MENUITEM "&Rotate...", 3616
            MENUITEM "Sca&le...", 3617
            MENUITEM "&Copy...", 3618
            MENUITEM "Copy R&otate...", 3619
            MENUITEM "M&irror...", 3620
            MENUITEM "&Delete...", 3622
            MENUITEM "Extrude...", 3626
        END
        MENUITEM "Pan\tWheel", 5644
        POPUP "&Zoom"
        BEGIN
            MENUITEM "Zoom &In\t+", 5612
            MENUITEM "Zoom &Out\t-", 5613
            MENUITEM "Zoom &Box", 5614
            MENUITEM "Zoom &Full", 5617
            MENUITEM "Zoom &Previous\tF3", 5641
            MENUITEM "Zoom &Next\tF4", 5642
        END
        POPUP "&Rotate"
        BEGIN
            MENUITEM "&Isometric", 5608
            MENUITEM "&XY View", 5609
            MENUITEM "X&Z View", 5610
            MENUITEM "&YZ View", 5611
            MENUITEM "X Axis Rotate (+)", 5602
            MENUITEM "X Axis Rotate (-)", 5603
            MENUITEM "Y Axis Rotate (+)", 5604
            MENUITEM "Y Axis Rotate (-)", 5605
            MENUITEM "Z Axis Rotate (+)", 5606
            MENUITEM "Z Axis Rotate (-)", 5607
            MENUITEM "&Dynamic\tShift+Wheel", 5643
        END
        POPUP "Depth E&ffect"
        BEGIN
            MENUITEM "&Increase Depth Effect", 5615
            MENUITEM "I&ncrease Depth Effect A Lot", 5636
            MENUITEM "&Decrease Depth Effect", 5616
            MENUITEM "D&ecrease Depth Effect A Lot", 5637
        END
        MENUITEM "Distance\tF5", 5645
        MENUITEM "Plot &Options...\tF2", 5601
        MENUITEM "Undo\tCtrl-Z", 5006
        MENUITEM "Redo\tCtrl-Y", 5005
        MENUITEM "Clone &View", 221
        MENUITEM "Sum of Internal Forces at Cutting Plane", 228
        POPUP "Contour Display Tools"
        BEGIN
            MENUITEM "Make a Cut over Displayed Contour", 220
            MENUITEM "Detailed Diagram of Contour Cut", 225
        END
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "&Copy to Clipboard\tCtrl-C", 132
        MENUITEM "Pr&int...", 105
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FNDPLAN_POPUP_MENU
BEGIN
    POPUP "Model Plan Operations"
    BEGIN
        MENUITEM "Recall Last &Dialog...", 950
        MENUITEM "S&ave or Recall Views...", 5624
        MENUITEM "Toggle Drawing &Grid", 3601
        POPUP "&Insert"
        BEGIN
            MENUITEM "&Slab...", 4301
            MENUITEM "&Beams...", 4303
            MENUITEM "&Pedestals...", 4304
            MENUITEM "&Soil Regions..", 4302
            MENUITEM "&All Support Types..", 18015
            MENUITEM "&Retaining Walls...", 4306
            MENUITEM "&Design Strips..", 30300
        END
        POPUP "&Loads"
        BEGIN
            MENUITEM "A&rea Load...", 18010
            MENUITEM "&Line Load...", 18009
            MENUITEM "&Point Load...", 18008
        END
        POPUP "&Select"
        BEGIN
            MENUITEM "&All", 5700
            MENUITEM "&Box", 5702
            MENUITEM "&Polygon", 5704
            MENUITEM "&Line", 5706
            MENUITEM "&Invert", 5708
            MENUITEM "&Support/Beams Data", 5721
            MENUITEM "&Pedestals Data", 5722
            MENUITEM "&Slabs/Soil Data", 5723
            MENUITEM "&Coordinates Data", 5724
            MENUITEM "Criteria &Dialog..", 5709
        END
        POPUP "&Unselect"
        BEGIN
            MENUITEM "&All", 5701
            MENUITEM "&Box", 5703
            MENUITEM "&Polygon", 5705
            MENUITEM "&Line", 5707
            MENUITEM "&Support/Beams Data", 5721
            MENUITEM "&Pedestals Data", 5722
            MENUITEM "&Slabs/Soil Data", 5723
            MENUITEM "&Coordinates Data", 5724
            MENUITEM "Criteria &Dialog..", 5709
        END
        MENUITEM "Loc&k", 5710
        MENUITEM "Sav&e or Recall Selection States...", 5712
        POPUP "Modif&y"
        BEGIN
            MENUITEM "Drawing &Grid...", 3600
            MENUITEM "&Slab...", 30111
            MENUITEM "&Beams...", 30112
            MENUITEM "&Pedestals...", 4305
            MENUITEM "&Soil Regions...", 30113
            MENUITEM "&All Support Types..", 18015
            MENUITEM "&Retaining Walls...", 4307
            MENUITEM "&Design Strips...", 30117
            MENUITEM "&Delete...", 18007
        END
        MENUITEM "Pan\tWheel", 5644
        POPUP "&Zoom"
        BEGIN
            MENUITEM "Zoom &In", 5612
            MENUITEM "Zoom &Out", 5613
            MENUITEM "Zoom &Box", 5614
            MENUITEM "Zoom &Full", 5617
            MENUITEM "Zoom &Previous", 5641
            MENUITEM "Zoom &Next", 5642
        END
        POPUP "&Rotate"
        BEGIN
            MENUITEM "Pla&n", 5610
            MENUITEM "&Isometric", 5608
            MENUITEM "+H Rotate", 5606
            MENUITEM "-H Rotate", 5607
            MENUITEM "+V Rotate", 5602
            MENUITEM "-V Rotate", 5603
            MENUITEM "+E Rotate", 5604
            MENUITEM "-E Rotate", 5605
        END
        POPUP "Depth E&ffect"
        BEGIN
            MENUITEM "&Increase Depth Effect", 5615
            MENUITEM "I&ncrease Depth Effect A Lot", 5636
            MENUITEM "&Decrease Depth Effect", 5616
            MENUITEM "D&ecrease Depth Effect A Lot", 5637
        END
        MENUITEM "Distance\tF5", 5645
        MENUITEM "Plot &Options...", 5601
        MENUITEM "Undo", 5006
        MENUITEM "Redo", 5005
        MENUITEM "Clone &View", 221
        MENUITEM "Detailed Diagram of Contour Cut", 225
        MENUITEM "&Copy to Clipboard", 132
        MENUITEM "Pr&int...", 105
        MENUITEM "&Help...", 5020
    END
END

MENU FLOORPLAN_POPUP_MENU
BEGIN
    POPUP "Model Plan Operations"
    BEGIN
        MENUITEM "Recall Last &Dialog...", 950
        MENUITEM "S&ave or Recall Views...", 5624
        POPUP "&Relabel Selected"
        BEGIN
            MENUITEM "ReLabel Selected &Points...", 5510
            MENUITEM "ReLabel Selected &Members...", 5511
            MENUITEM "ReLabel Selected &Wall Panels...", 5514
        END
        MENUITEM "Toggle Drawing &Grid", 3601
        POPUP "&Insert"
        BEGIN
            POPUP "&Beams"
            BEGIN
                MENUITEM "&Beams...", 16603
                MENUITEM "&Infill Beams...", 4315
                MENUITEM "&Cantilever...", 16606
            END
            MENUITEM "&Walls...", 4311
            POPUP "&Deck/Slab"
            BEGIN
                MENUITEM "Deck/Slab Edges...", 4362
                MENUITEM "Deck/Slab Definition...", 502
                MENUITEM "Deck/Slab...", 4321
            END
            POPUP "&Loads"
            BEGIN
                MENUITEM "A&rea Load...", 4322
                MENUITEM "&Line Load...", 4323
                MENUITEM "&Point Load...", 4324
            END
        END
        POPUP "&Select"
        BEGIN
            MENUITEM "&All", 5700
            MENUITEM "&Box", 5702
            MENUITEM "&Polygon", 5704
            MENUITEM "&Line", 5706
            MENUITEM "&Invert", 5708
            MENUITEM "Poi&nts...", 5725
            MENUITEM "&Beams...", 5727
            MENUITEM "&Columns...", 5726
            MENUITEM "&Walls...", 5728
            MENUITEM "C&oordinates...", 5725
        END
        POPUP "&Unselect"
        BEGIN
            MENUITEM "&All", 5701
            MENUITEM "&Box", 5703
            MENUITEM "&Polygon", 5705
            MENUITEM "&Line", 5707
            MENUITEM "Poi&nts...", 5742
            MENUITEM "&Beams...", 5740
            MENUITEM "&Columns...", 5739
            MENUITEM "&Walls...", 5741
            MENUITEM "C&oordinates...", 5742
        END
        MENUITEM "Loc&k", 5710
        MENUITEM "Sav&e or Recall Selection States...", 5712
        POPUP "Modif&y"
        BEGIN
            MENUITEM "Drawing &Grid...", 3600
            MENUITEM "&Columns...", 4310
            POPUP "&Beams"
            BEGIN
                MENUITEM "&Beams...", 16604
                MENUITEM "&Cantilever...", 16606
                MENUITEM "&Design Parameters...", 16605
            END
            MENUITEM "&Walls...", 4311
            POPUP "&Deck/Slab"
            BEGIN
                MENUITEM "Slab Edges...", 4318
                MENUITEM "Local Deck...", 4321
            END
            MENUITEM "A&rea Load...", 4322
            MENUITEM "Mo&ve...", 4312
            MENUITEM "&Rotate...", 3616
            MENUITEM "S&cale...", 3617
            MENUITEM "Cop&y...", 4313
            MENUITEM "Copy R&otate...", 3619
            MENUITEM "M&irror...", 3620
            MENUITEM "M&erge...", 3621
            MENUITEM "&Delete...", 4325
        END
        MENUITEM "Pan\tWheel", 5644
        POPUP "&Zoom"
        BEGIN
            MENUITEM "Zoom &In", 5612
            MENUITEM "Zoom &Out", 5613
            MENUITEM "Zoom &Box", 5614
            MENUITEM "Zoom &Full", 5617
            MENUITEM "Zoom &Previous", 5641
            MENUITEM "Zoom &Next", 5642
        END
        POPUP "&Rotate"
        BEGIN
            MENUITEM "Pla&n", 5610
            MENUITEM "&Isometric", 5608
            MENUITEM "+H Rotate", 5606
            MENUITEM "-H Rotate", 5607
            MENUITEM "+V Rotate", 5602
            MENUITEM "-V Rotate", 5603
            MENUITEM "+E Rotate", 5604
            MENUITEM "-E Rotate", 5605
        END
        POPUP "Depth E&ffect"
        BEGIN
            MENUITEM "&Increase Depth Effect", 5615
            MENUITEM "I&ncrease Depth Effect A Lot", 5636
            MENUITEM "&Decrease Depth Effect", 5616
            MENUITEM "D&ecrease Depth Effect A Lot", 5637
        END
        MENUITEM "Distance\tF5", 5645
        MENUITEM "Plot &Options...", 5601
        MENUITEM "Undo", 5006
        MENUITEM "Redo", 5005
        MENUITEM "Clone &View", 221
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "&Copy to Clipboard", 132
        MENUITEM "Pr&int...", 105
        MENUITEM "&Help...", 5020
    END
END
