#include "DunekartViewportClient.h"

UDunekartViewportClient::UDunekartViewportClient(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bSuppressTransitionMessage = true;
}
