// The link table of the game executable: calling each module's anchor keeps the module's static registrations in
// the link.
void EmptyLinkFunctionForStaticInitializationDunekart();
void EmptyLinkFunctionForGeneratedCodeDunekart();
void EmptyLinkFunctionForStaticInitializationDunekartLoadingScreen();

void UELinkerFixups()
{
	EmptyLinkFunctionForStaticInitializationDunekart();
	EmptyLinkFunctionForGeneratedCodeDunekart();
	EmptyLinkFunctionForStaticInitializationDunekartLoadingScreen();
}
