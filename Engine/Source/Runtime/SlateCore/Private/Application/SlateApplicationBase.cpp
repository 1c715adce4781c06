/*
 * Keeps the one live application in a static pointer, set on construction and cleared on
 * destruction.
 */
#include "Application/SlateApplicationBase.h"

FSlateApplicationBase* FSlateApplicationBase::CurrentBaseApplication = nullptr;

FSlateApplicationBase::FSlateApplicationBase()
{
	check(CurrentBaseApplication == nullptr);
	CurrentBaseApplication = this;
}

FSlateApplicationBase::~FSlateApplicationBase()
{
	CurrentBaseApplication = nullptr;
}
