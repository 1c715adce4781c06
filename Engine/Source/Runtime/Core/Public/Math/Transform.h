#pragma once

// A placement: scale, then rotation, then translation (centimetres).
// A point P maps to Rotation.RotateVector(Scale3D * P) + Translation.
// Composition follows the engine: A * B applies A first, then B, so for a child's relative transform C
// and its parent's world transform P, the child's world transform is C * P.
// Rotation combined with a non-uniform scale can produce a shear that this form cannot hold; composition
// and inversion are exact only for uniform (or identity) scale, as in the engine.

#include "HAL/Platform.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FTransform
{
	static const FTransform Identity;

	constexpr FTransform() : Rotation(0.0f, 0.0f, 0.0f, 1.0f), Translation(0.0f, 0.0f, 0.0f), Scale3D(1.0f, 1.0f, 1.0f) {}
	constexpr explicit FTransform(const FVector& InTranslation)
	    : Rotation(0.0f, 0.0f, 0.0f, 1.0f), Translation(InTranslation), Scale3D(1.0f, 1.0f, 1.0f)
	{
	}
	constexpr explicit FTransform(const FQuat& InRotation) : Rotation(InRotation), Translation(0.0f, 0.0f, 0.0f), Scale3D(1.0f, 1.0f, 1.0f)
	{
	}
	explicit FTransform(const FRotator& InRotation)
	    : Rotation(InRotation.Quaternion()), Translation(0.0f, 0.0f, 0.0f), Scale3D(1.0f, 1.0f, 1.0f)
	{
	}
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f, 1.0f, 1.0f))
	    : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f, 1.0f, 1.0f))
	    : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	FVector GetTranslation() const { return Translation; }
	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }

	FQuat GetRotation() const { return Rotation; }
	// NewRotation should be a unit quaternion.
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	void NormalizeRotation() { Rotation.Normalize(); }
	bool IsRotationNormalized() const { return Rotation.IsNormalized(); }

	FVector GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }

	void SetIdentity() { *this = FTransform(); }

	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}

	// A point from this transform's space into the outer space.
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	// A direction or offset: scaled and rotated, not translated.
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }

	// The inverses of the above; a zero scale component maps to 0 on that axis.
	FVector InverseTransformPosition(const FVector& V) const
	{
		return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
	}
	FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
	FVector InverseTransformVector(const FVector& V) const { return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	// This transform followed by Other.
	FTransform operator*(const FTransform& Other) const
	{
		return FTransform(Other.Rotation * Rotation, Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation,
		                  Scale3D * Other.Scale3D);
	}

	FTransform& operator*=(const FTransform& Other)
	{
		*this = *this * Other;
		return *this;
	}

	FTransform Inverse() const
	{
		const FQuat InvRotation = Rotation.Inverse();
		const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
		return FTransform(InvRotation, InvRotation.RotateVector(-Translation) * InvScale3D, InvScale3D);
	}

	// This transform expressed in Other's space: the X with X * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const
	{
		const FVector InvScale3D = GetSafeScaleReciprocal(Other.Scale3D);
		const FQuat InvRotation = Other.Rotation.Inverse();
		return FTransform(InvRotation * Rotation, InvRotation.RotateVector(Translation - Other.Translation) * InvScale3D,
		                  Scale3D * InvScale3D);
	}

	// Rotation, translation and scale each within Tolerance.
	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
		       Scale3D.Equals(Other.Scale3D, Tolerance);
	}

	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }

	// 1 / S per component, 0 where |S| is at or below Tolerance.
	static FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER)
	{
		return FVector(FMath::Abs(InScale.X) <= Tolerance ? 0.0f : 1.0f / InScale.X,
		               FMath::Abs(InScale.Y) <= Tolerance ? 0.0f : 1.0f / InScale.Y,
		               FMath::Abs(InScale.Z) <= Tolerance ? 0.0f : 1.0f / InScale.Z);
	}

private:
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;
};

inline constexpr FTransform FTransform::Identity;
