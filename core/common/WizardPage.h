#pragma once

// The wizard's pages by their fixed indexes; the window, the spell-check pass and the tests all
// show pages by these.
enum WizardPage : int {
    StartPage = 0,
    HeadingPage,
    ImagePage,
    DescriptionPage,
    ShippingPage,
    SpellingPage,
    DonePage,
    WizardPageCount
};
